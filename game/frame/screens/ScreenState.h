#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zuli {

// The full-size screens, one shown at a time.
enum class ScreenState : int32_t {
    Logo = 0,
    Age13 = 1,
    Tutorial = 2,
    Title = 3,
    Lobby = 4,
    Game = 5,
    Total = 6,  // the count of screens, never shown
};

// "Logo", "Age13", ...; empty for a value outside the list.
std::string_view ScreenStateName(ScreenState state);

namespace PathAttribute {
// The template path of a screen; nothing for Total and values outside the list.
std::optional<std::string_view> GetPath(ScreenState state);
}  // namespace PathAttribute

}  // namespace zuli
