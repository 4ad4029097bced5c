/*
 * Maps popup types to their names and template paths through one table, with the enum value as the
 * index.
 */
#include "game/frame/popups/PopupType.h"

namespace zuli {

namespace {
struct PopupEntry {
    std::string_view name;
    std::string_view path;  // empty: none
};
// The order must match the PopupType values, since nothing checks it: Pause is 4, so entry 4 must
// be the Pause row.
constexpr PopupEntry kPopups[] = {
    {"None", ""},
    {"MsgBox", "Prefab/UI/Popup_SystemMessage"},
    {"Test", "Prefab/UI/Popup_Test"},
    {"InGame", "Prefab/UI/Popup_Ingame"},
    {"Pause", "Prefab/UI/Popup_Pause"},
    {"PlayOn", "Prefab/UI/Popup_Playon"},
    {"Result", "Prefab/UI/Popup_Result"},
    {"Rank", "Prefab/UI/Popup_Rank"},
    {"Setting", "Prefab/UI/Popup_Setting"},
    {"Attendance", "Prefab/UI/Popup_Attendance"},
    {"AgeVerification", "Prefab/UI/UIPopup_AgeVerification"},
    {"Collection", "Prefab/UI/Popup_Collection"},
};
constexpr int kCount = static_cast<int>(sizeof kPopups / sizeof kPopups[0]);
}  // namespace

std::string_view PopupTypeName(PopupType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kCount ? kPopups[i].name : std::string_view();
}

std::optional<std::string_view> PathAttribute::GetPath(PopupType type) {
    const int i = static_cast<int>(type);
    // None is inside the table but has an empty path, so it gives nullopt just like an
    // out-of-range value.
    if (i < 0 || i >= kCount || kPopups[i].path.empty()) return std::nullopt;
    return kPopups[i].path;
}

}  // namespace zuli
