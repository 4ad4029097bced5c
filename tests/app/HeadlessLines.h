#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppModes.h"
#include "app/AppOptions.h"

namespace zuli::app {

// All a temporary file holds, from its start.
inline std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    return text;
}

// What `zuli --headless` prints for options, a line each without its line break; the exit
// code goes to code.
inline std::vector<std::string> HeadlessLines(const AppOptions& options, int& code) {
    std::FILE* out = std::tmpfile();
    code = RunHeadlessMode(options, out, stderr);
    std::rewind(out);
    std::vector<std::string> lines;
    std::string line;
    char chunk[1024];
    while (std::fgets(chunk, sizeof chunk, out)) {
        line += chunk;
        if (line.back() != '\n') continue;
        line.pop_back();
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    std::fclose(out);
    return lines;
}

// `zuli --screenshot` for options: its exit code, with what it wrote to stderr in err.
inline int Screenshot(const AppOptions& options, std::string& err) {
    std::FILE* errors = std::tmpfile();
    const int code = RunScreenshotMode(options, errors);
    err = ReadAll(errors);
    std::fclose(errors);
    return code;
}

// A number field of a JSON line ("score" of {"score":12,...}), or -1 when it has none.
inline double LineField(const std::string& line, const std::string& key) {
    const size_t at = line.find("\"" + key + "\":");
    if (at == std::string::npos) return -1;
    return std::strtod(line.c_str() + at + key.size() + 3, nullptr);
}

// The run's own part of a result line: the booking's fields after it are the account's (the
// server rolls each result's boxes anew).
inline std::string RunPart(const std::string& line) { return line.substr(0, line.find(",\"spent\":")); }

}  // namespace zuli::app
