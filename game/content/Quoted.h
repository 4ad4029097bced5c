#pragma once

#include <string>
#include <string_view>

#include "engine/platform/ShownText.h"

namespace zuli::content {

// A name in a message, in quotes, so an empty or spaced name still reads as one. Most names
// come from content files: escaped and cut, so a binary or runaway cell cannot flood or garble
// the terminal.
inline std::string Quoted(std::string_view text) { return "\"" + engine::ShownText(text, 200) + "\""; }

}  // namespace zuli::content
