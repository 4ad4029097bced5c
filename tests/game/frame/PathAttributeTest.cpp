/*
 * Pins the template path that each listed screen state and popup type maps to. Values that stand
 * for no template have to give an empty optional, which differs from an empty path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "game/frame/popups/PopupType.h"
#include "game/frame/screens/ScreenState.h"

namespace zuli {
namespace {

TEST(PathAttributeTest, EachValueNamesItsTemplateAndTheCountsNone) {
    using Path = std::optional<std::string_view>;
    // Total is a count rather than a screen, and -1 lies outside the enum, so both must yield
    // nullopt.
    const std::pair<ScreenState, Path> screens[] = {
        {ScreenState::Logo, "Prefab/Screen/LogoScreen"},   {ScreenState::Age13, "Prefab/Screen/Age13Screen"},
        {ScreenState::Lobby, "Prefab/Screen/LobbyScreen"}, {ScreenState::Game, "Prefab/Screen/GameScreen"},
        {ScreenState::Total, std::nullopt},                {static_cast<ScreenState>(-1), std::nullopt},
    };
    for (const auto& [state, path] : screens) EXPECT_EQ(PathAttribute::GetPath(state), path) << static_cast<int>(state);

    // None is a real enumerator without a template, while 12 is cast in to test a number that has
    // no path.
    const std::pair<PopupType, Path> popups[] = {
        {PopupType::None, std::nullopt},
        {PopupType::MsgBox, "Prefab/UI/Popup_SystemMessage"},
        {PopupType::PlayOn, "Prefab/UI/Popup_Playon"},
        {PopupType::AgeVerification, "Prefab/UI/UIPopup_AgeVerification"},
        {PopupType::Collection, "Prefab/UI/Popup_Collection"},
        {static_cast<PopupType>(12), std::nullopt},
    };
    for (const auto& [type, path] : popups) EXPECT_EQ(PathAttribute::GetPath(type), path) << static_cast<int>(type);
}

}  // namespace
}  // namespace zuli
