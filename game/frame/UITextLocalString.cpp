/*
 * Fills a label with localised text when its component is enabled. The component holds a TextKey;
 * TextKeyName turns it into the string key through kTextKeys, and LocalString::Get supplies the
 * text for that string.
 */
#include "game/frame/UITextLocalString.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/LocalString.h"

namespace zuli {

// Lookup goes by the key field, so the order of rows does not matter. The size is fixed: a new key
// needs a new row and a larger count, since a longer list does not compile and a shorter one
// leaves default entries at the end.
const TextKeyEntry kTextKeys[33] = {
    {TextKey::text_exit, "text_exit"},
    {TextKey::text_yes, "text_yes"},
    {TextKey::text_no, "text_no"},
    {TextKey::text_menu_main, "text_menu_main"},
    {TextKey::text_menu_shop, "text_menu_shop"},
    {TextKey::text_shop_tab_costume, "text_shop_tab_costume"},
    {TextKey::text_shop_tab_money, "text_shop_tab_money"},
    {TextKey::text_shop_countdown, "text_shop_countdown"},
    {TextKey::text_shop_dailyreward, "text_shop_dailyreward"},
    {TextKey::text_shop_view_ad, "text_shop_view_ad"},
    {TextKey::text_confirm, "text_confirm"},
    {TextKey::text_cancel, "text_cancel"},
    {TextKey::text_timeremain, "text_timeremain"},
    {TextKey::text_shop_soldout, "text_shop_soldout"},
    {TextKey::msg_q_buy, "msg_q_buy"},
    {TextKey::text_shop_badge_hot, "text_shop_badge_hot"},
    {TextKey::text_shop_badge_limited_time, "text_shop_badge_limited_time"},
    {TextKey::text_coppa_01, "text_coppa_01"},
    {TextKey::text_coppa_02, "text_coppa_02"},
    {TextKey::text_coppa_03, "text_coppa_03"},
    {TextKey::text_coppa_04, "text_coppa_04"},
    {TextKey::text_coppa_05, "text_coppa_05"},
    {TextKey::text_coppa_06, "text_coppa_06"},
    {TextKey::text_terms, "text_terms"},
    {TextKey::text_privacy, "text_privacy"},
    {TextKey::text_attendance_get, "text_attendance_get"},
    {TextKey::text_shop_dailyreward_tooltip, "text_shop_dailyreward_tooltip"},
    {TextKey::msg_connecting_server, "msg_connecting_server"},
    {TextKey::msg_server_offline, "msg_server_offline"},
    {TextKey::text_shop_buy, "text_shop_buy"},
    {TextKey::text_submarine_grade1, "text_submarine_grade1"},
    {TextKey::text_submarine_grade2, "text_submarine_grade2"},
    {TextKey::text_submarine_grade3, "text_submarine_grade3"},
};

std::string_view TextKeyName(TextKey key) {
    for (const TextKeyEntry& e : kTextKeys) {
        if (e.key == key) return e.name;
    }
    // A key without a row gives an empty name, which OnEnable still passes on to LocalString::Get.
    return {};
}

// The text is looked up afresh at each enabling and not in between, so this component leaves a
// label that stays enabled as it is. An object without a Text component is skipped before any
// lookup.
void UITextLocalString::OnEnable() {
    // The engine's one label kind takes rich text, so it serves both of the label cases.
    if (engine::Text* label = gameObject().GetComponent<engine::Text>()) label->SetText(LocalString::Get(TextKeyName(_key)));
}

}  // namespace zuli
