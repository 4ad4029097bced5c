#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// An 8-bit colour as text is drawn; rich-text colours are exact bytes.
struct TextColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static TextColor From(Color c);
    bool operator==(const TextColor&) const = default;
};

struct TextStyle {
    TextColor color;
    bool bold = false;
    int size = 24;  // pixels

    bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
    std::string text;
    TextStyle style;

    bool operator==(const TextSpan&) const = default;
};

// Splits a label text into runs of one style. Tags: <b>, <color=#RRGGBB> or #RRGGBBAA,
// <size=N>, each closed by its </...>, nested in any order. A tag that is not one of these,
// has a bad value or closes nothing is kept as visible text, so a typo shows instead of
// silently eating part of the line.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base);
// The same into out, whose spans and their strings are reused.
void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextSpan>& out);

}  // namespace engine
