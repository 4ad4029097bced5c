/*
 * Holds the names that the content checks expect the tables to supply: text keys, argument counts
 * of format strings, and sound names. The lists are constant arrays in an unnamed namespace, and
 * the three functions at the end lend them out as read-only spans, so no caller copies or changes
 * them. CheckSounds walks the sound names and asks the sound table for a row for each, so a name
 * added here becomes a new demand on that table.
 */
#include "tools/content_check/GameNames.h"

namespace zuli::content {

namespace {

// Kept in byte order, where capitals and the underscore come before small letters:
// text_collection_Treasure stands ahead of text_collection_submarine, and text_game_exit ahead of
// text_gameover. Keeping to it makes a duplicate easy to spot.
constexpr std::string_view kShownTextKeys[] = {
    "msg_connecting_server", "msg_not_enough", "msg_not_enough_dia", "msg_q_buy", "msg_server_offline",
    "shop_diamond", "shop_gold", "text_addtime", "text_attendance_complete", "text_attendance_get",
    "text_attendance_msg_complete", "text_attendance_msg_future", "text_attendance_msg_past",
    "text_attendance_times", "text_boost_desc01", "text_boost_desc02", "text_boost_desc03", "text_cancel",
    "text_changed_language", "text_collection_Friend", "text_collection_Treasure", "text_collection_submarine",
    "text_confirm", "text_coppa_01", "text_coppa_02", "text_coppa_03", "text_coppa_04", "text_coppa_05",
    "text_coppa_06", "text_exit", "text_friend_reward", "text_game_exit", "text_gameover", "text_gameover_ads",
    "text_goalLine", "text_internet_connection", "text_language_chinese", "text_language_chinese_01",
    "text_language_english", "text_language_french", "text_language_german", "text_language_india",
    "text_language_italiano", "text_language_japanese", "text_language_korean", "text_language_portuguese",
    "text_language_russian", "text_language_spanish", "text_language_turkish", "text_maintenance",
    "text_menu_main", "text_menu_shop", "text_no", "text_pause", "text_pause_goon", "text_pause_stop",
    "text_pemmo", "text_playon_ad", "text_privacy", "text_rank_weekinfo", "text_ranking",
    "text_ranking_WeekData", "text_ranking_notice", "text_ranking_rank", "text_ranking_week", "text_record",
    "text_remain_time", "text_score", "text_shop_badge_hot", "text_shop_badge_limited_time", "text_shop_buy",
    "text_shop_countdown", "text_shop_dailyreward", "text_shop_dailyreward_tooltip", "text_shop_soldout",
    "text_shop_tab_costume", "text_shop_tab_money", "text_shop_use_diamond", "text_shop_use_gold",
    "text_shop_view_ad", "text_submarine_collect", "text_submarine_collectcount", "text_submarine_equip",
    "text_submarine_grade1", "text_submarine_grade2", "text_submarine_grade3", "text_submarine_no",
    "text_submarine_times", "text_submarine_unidentified", "text_terms", "text_timeout", "text_timeremain",
    "text_tutorial_conv_01", "text_tutorial_conv_02", "text_tutorial_conv_03", "text_tutorial_conv_04",
    "text_tutorial_conv_05", "text_tutorial_conv_06", "text_tutorial_conv_07", "text_tutorial_conv_08",
    "text_tutorial_conv_09", "text_tutorial_conv_10", "text_tutorial_conv_11", "text_tutorial_conv_12",
    "text_tutorial_conv_13", "text_tutorial_conv_14", "text_tutorial_conv_15", "text_tutorial_conv_16",
    "text_tutorial_conv_17", "text_tutorial_conv_18", "text_tutorial_conv_19", "text_tutorial_conv_20",
    "text_tutorial_conv_21", "text_tutorial_conv_22", "text_tutorial_conv_23", "text_tutorial_conv_24",
    "text_tutorial_conv_25", "text_tutorial_conv_26", "text_tutorial_goal_01", "text_tutorial_goal_02",
    "text_tutorial_goal_03", "text_tutorial_goal_04", "text_tutorial_goal_05", "text_tutorial_goal_06",
    "text_tutorial_goal_07", "text_update_app", "text_yes",
};

// Every key here is also in kShownTextKeys; this list only adds the argument count. The 6 of
// text_rank_weekinfo stands for the placeholders {0} to {5}. When the game fills a key with more
// or fewer arguments, its count must change here too.
constexpr TextArguments kFormatTextKeys[] = {
    {"text_remain_time", 1},     {"text_submarine_no", 1},      {"text_attendance_times", 1},
    {"text_submarine_collectcount", 2}, {"text_friend_reward", 2}, {"text_shop_use_gold", 1},
    {"text_shop_use_diamond", 1}, {"text_ranking_week", 2},     {"text_ranking_WeekData", 3},
    {"text_rank_weekinfo", 6},   {"text_ranking_rank", 1},
};

// In byte order as well, which puts click last, behind the names that start with a capital.
constexpr std::string_view kPlayedSoundNames[] = {
    "BGM_Ingame", "BGM_Lobby", "Eff_Goal", "Eff_Move_Up", "Eff_Sound_Dash_Start", "Eff_Sound_Get_Coin",
    "Eff_Sound_Get_Item", "Eff_Sound_Giant_Start", "Eff_Sound_Magnet_Start", "Eff_Sound_Missile01_Hit",
    "Eff_Sound_Missile_Alert", "Eff_Sound_Obstacle_Hit", "Eff_Sound_Rescue", "Eff_Sound_Rescue_Reward",
    "Eff_Sound_Shop", "Eff_Sound_Treasure_Get", "Eff_Sound_Whoosh", "Eff_Treasurebox_Item",
    "Eff_Treasurebox_Open", "UI_Button_Close", "UI_Button_Confirm", "UI_Button_Default", "UI_Menu_Gameover",
    "UI_Menu_Gameover_Count", "UI_Menu_Result", "UI_Menu_Result_CoinCount", "UI_Menu_Result_ScoreCount",
    "UI_Shop_RandomMachine", "UI_Talk_Pop", "UI_costume_Change_01", "Voice_Joy", "Voice_Sad", "click",
};

}  // namespace

// The span points at the array itself, and both the array and its string literals live as long as
// the program, so a caller may keep it. Its length comes from the array type, so a new entry needs
// no count to be updated.
std::span<const std::string_view> ShownTextKeys() { return kShownTextKeys; }
std::span<const TextArguments> FormatTextKeys() { return kFormatTextKeys; }
std::span<const std::string_view> PlayedSoundNames() { return kPlayedSoundNames; }

}  // namespace zuli::content
