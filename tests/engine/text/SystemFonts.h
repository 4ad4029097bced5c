/*
 * Gives the text tests a font library shared by the whole test program, and functions that turn a
 * layout back into the strings of its lines.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace engine::test {

// The system fonts, loaded once per test program: the CJK collection alone is 20 MB.
inline FontLibrary& SystemFonts() {
    // Filled on the first call and never deleted, so its destruction order at exit cannot matter.
    // A failed load fails the running test but still returns the library.
    static FontLibrary* fonts = [] {
        auto* f = new FontLibrary();
        if (!AddSystemFonts(*f)) ADD_FAILURE() << "system fonts: " << f->lastError();
        return f;
    }();
    return *fonts;
}

// A run's begin and end are byte offsets into r.text; at() throws for a line out of range.
inline std::string LineText(const TextLayoutResult& r, size_t line) {
    std::string s;
    const TextLine& l = r.lines.at(line);
    for (uint32_t i = 0; i < l.runCount; ++i) {
        const GlyphRun& run = r.runs[l.firstRun + i];
        s.append(r.text, run.begin, run.end - run.begin);
    }
    return s;
}

inline std::vector<std::string> LineTexts(const TextLayoutResult& r) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < r.lines.size(); ++i) lines.push_back(LineText(r, i));
    return lines;
}

}  // namespace engine::test
