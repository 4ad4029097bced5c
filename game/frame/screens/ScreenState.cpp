/*
 * Maps each ScreenState to its name and template path through one constant table, using the enum's
 * value as the index.
 */
#include "game/frame/screens/ScreenState.h"

namespace zuli {

namespace {
struct ScreenEntry {
    std::string_view name;
    std::string_view path;
};
// Rows must stay in the enum's order, starting at 0, or a state would get another screen's name
// and path.
constexpr ScreenEntry kScreens[] = {
    {"Logo", "Prefab/Screen/LogoScreen"},   {"Age13", "Prefab/Screen/Age13Screen"},
    {"Tutorial", "Prefab/Screen/TutorialScreen"}, {"Title", "Prefab/Screen/TitleScreen"},
    {"Lobby", "Prefab/Screen/LobbyScreen"}, {"Game", "Prefab/Screen/GameScreen"},
};
constexpr int kScreenCount = static_cast<int>(sizeof kScreens / sizeof kScreens[0]);
}  // namespace

std::string_view ScreenStateName(ScreenState state) {
    const int i = static_cast<int>(state);
    // Total is 6, one past the last row, so it needs its own answer before the range check.
    if (state == ScreenState::Total) return "Total";
    return i >= 0 && i < kScreenCount ? kScreens[i].name : std::string_view();
}

std::optional<std::string_view> PathAttribute::GetPath(ScreenState state) {
    const int i = static_cast<int>(state);
    if (i < 0 || i >= kScreenCount) return std::nullopt;
    return kScreens[i].path;
}

}  // namespace zuli
