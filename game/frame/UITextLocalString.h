#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

namespace zuli {

// The text keys placed on interface labels; a value's name is its localisation key.
enum class TextKey : int32_t {
    text_exit = 0,
    text_yes = 1,
    text_no = 2,
    text_menu_main = 3,
    text_menu_shop = 4,
    text_shop_tab_costume = 6,
    text_shop_tab_money = 7,
    text_shop_countdown = 8,
    text_shop_dailyreward = 9,
    text_shop_view_ad = 11,
    text_confirm = 12,
    text_cancel = 13,
    text_timeremain = 14,
    text_shop_soldout = 17,
    msg_q_buy = 18,
    text_shop_badge_hot = 21,
    text_shop_badge_limited_time = 22,
    text_coppa_01 = 25,
    text_coppa_02 = 26,
    text_coppa_03 = 27,
    text_coppa_04 = 28,
    text_coppa_05 = 29,
    text_coppa_06 = 30,
    text_terms = 31,
    text_privacy = 32,
    text_attendance_get = 33,
    text_shop_dailyreward_tooltip = 36,
    msg_connecting_server = 42,
    msg_server_offline = 43,
    text_shop_buy = 44,
    text_submarine_grade1 = 45,
    text_submarine_grade2 = 46,
    text_submarine_grade3 = 47,
};

// The value's name; empty for a number that names no value.
std::string_view TextKeyName(TextKey key);
// Every value with its name, for templates and checks.
struct TextKeyEntry {
    TextKey key;
    std::string_view name;
};
extern const TextKeyEntry kTextKeys[33];

// Writes the localised text of _key into the label on its object each time it becomes active.
class UITextLocalString : public engine::Component {
public:
    TextKey _key = TextKey::text_exit;

    void OnEnable() override;
};

}  // namespace zuli
