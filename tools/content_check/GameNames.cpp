#include "tools/content_check/GameNames.h"

namespace zuli::content {

namespace {

constexpr std::string_view kCodeTextKeys[] = {
    "msg_not_enough",   "text_addtime",      "text_boost_desc01", "text_boost_desc02", "text_boost_desc03",
    "text_cancel",      "text_confirm",      "text_gameover",     "text_gameover_ads", "text_goalLine",
    "text_no",          "text_pause",        "text_pause_goon",   "text_pause_stop",   "text_record",
    "text_remain_time", "text_score",        "text_shop_tab_money", "text_timeout",    "text_timeremain",
    "text_yes",
};

constexpr TextArguments kFormatTextKeys[] = {
    {"text_remain_time", 1},     {"text_submarine_no", 1},      {"text_attendance_times", 1},
    {"text_submarine_collectcount", 2}, {"text_friend_reward", 2}, {"text_shop_use_gold", 1},
    {"text_shop_use_diamond", 1}, {"text_ranking_week", 2},     {"text_ranking_WeekData", 3},
    {"text_rank_weekinfo", 6},   {"text_ranking_rank", 1},
};

constexpr std::string_view kCodeSoundNames[] = {
    "BGM_Ingame", "Eff_Goal", "Eff_Move_Up", "Eff_Sound_Dash_Start", "Eff_Sound_Get_Coin", "Eff_Sound_Giant_Start",
    "Eff_Sound_Magnet_Start", "Eff_Sound_Missile01_Hit", "Eff_Sound_Missile_Alert", "Eff_Sound_Obstacle_Hit",
    "UI_Menu_Gameover", "UI_Menu_Gameover_Count", "UI_Menu_Result", "UI_Menu_Result_CoinCount",
    "UI_Menu_Result_ScoreCount", "click",
};

}  // namespace

std::span<const std::string_view> CodeTextKeys() { return kCodeTextKeys; }
std::span<const std::string_view> CodeSoundNames() { return kCodeSoundNames; }
std::span<const TextArguments> FormatTextKeys() { return kFormatTextKeys; }

}  // namespace zuli::content
