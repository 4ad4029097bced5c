#pragma once

#include <string_view>

namespace engine {

// The unqualified name of T ("SoundManager" for game::SoundManager), from the compiler's own
// signature text, so objects made for a type can be named after it.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view s = __PRETTY_FUNCTION__;  // "... [with T = game::SoundManager; ...]"
    const size_t start = s.find("T = ") + 4;
    size_t end = s.find_first_of(";]", start);
    s = s.substr(start, end - start);
    if (const size_t lt = s.find('<'); lt != std::string_view::npos) s = s.substr(0, lt);
    if (const size_t colon = s.rfind("::"); colon != std::string_view::npos) s = s.substr(colon + 2);
    return s;
}

}  // namespace engine
