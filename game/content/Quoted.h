#pragma once

#include <string>
#include <string_view>

namespace zuli::content {

// A name in a message, in quotes, so an empty or spaced name still reads as one.
inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

}  // namespace zuli::content
