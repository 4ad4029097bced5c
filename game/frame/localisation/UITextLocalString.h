#pragma once

#include <cstdint>
#include <string_view>

#include "game/frame/localisation/LocalStringLabel.h"

namespace zuli {

// The text keys placed on interface labels; a value's name is its localisation key.
#define ZULI_TEXT_KEYS(X) \
    X(text_exit, 0) \
    X(text_yes, 1) \
    X(text_no, 2) \
    X(text_menu_main, 3) \
    X(text_menu_shop, 4) \
    X(text_shop_tab_costume, 6) \
    X(text_shop_tab_money, 7) \
    X(text_shop_countdown, 8) \
    X(text_shop_dailyreward, 9) \
    X(text_shop_view_ad, 11) \
    X(text_confirm, 12) \
    X(text_cancel, 13) \
    X(text_timeremain, 14) \
    X(text_shop_soldout, 17) \
    X(msg_q_buy, 18) \
    X(text_shop_badge_hot, 21) \
    X(text_shop_badge_limited_time, 22) \
    X(text_coppa_01, 25) \
    X(text_coppa_02, 26) \
    X(text_coppa_03, 27) \
    X(text_coppa_04, 28) \
    X(text_coppa_05, 29) \
    X(text_coppa_06, 30) \
    X(text_terms, 31) \
    X(text_privacy, 32) \
    X(text_attendance_get, 33) \
    X(text_shop_dailyreward_tooltip, 36) \
    X(msg_connecting_server, 42) \
    X(msg_server_offline, 43) \
    X(text_shop_buy, 44) \
    X(text_submarine_grade1, 45) \
    X(text_submarine_grade2, 46) \
    X(text_submarine_grade3, 47)

enum class TextKey : int32_t {
#define ZULI_TEXT_KEY_VALUE(name, number) name = number,
    ZULI_TEXT_KEYS(ZULI_TEXT_KEY_VALUE)
#undef ZULI_TEXT_KEY_VALUE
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
class UITextLocalString : public LocalStringLabel {
public:
    TextKey _key = TextKey::text_exit;

    void Rewrite() override;
};

}  // namespace zuli
