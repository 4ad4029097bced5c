#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside text made fit to echo in a message: control characters, quotes, backslashes and
// bytes that are not valid UTF-8 are escaped ("\n", "\"", "\x01"), and past maxChars
// characters the rest is cut with "..." and the byte count, so a stray 200 MB line or a binary
// cell never floods the terminal with raw bytes.
std::string ShownText(std::string_view text, size_t maxChars = 60);

}  // namespace engine
