#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The code point starting at text[pos], advancing pos past it; a malformed byte reads as
// U+FFFD and is skipped alone so one bad byte never swallows the rest of a text.
char32_t Next(std::string_view text, size_t& pos);
void Append(std::string& out, char32_t cp);
size_t CountCodePoints(std::string_view text);

}  // namespace engine::utf8
