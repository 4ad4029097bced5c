#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zuli {

enum class PopupType : int32_t {
    None = 0,
    MsgBox = 1,
    Test = 2,
    InGame = 3,
    Pause = 4,
    PlayOn = 5,
    Result = 6,
    Rank = 7,
    Setting = 8,
    Attendance = 9,
    AgeVerification = 10,
    Collection = 11,
};

enum class PopupAnimateType : int32_t { None = 0, Scale = 1 };

// "MsgBox", "Pause", ...; empty for a value outside the list.
std::string_view PopupTypeName(PopupType type);

namespace PathAttribute {
// The template path of a popup; nothing for None and values outside the list.
std::optional<std::string_view> GetPath(PopupType type);
}  // namespace PathAttribute

}  // namespace zuli
