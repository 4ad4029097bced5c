/*
 * Holds the names that the game's code writes out itself, so that they can be compared with the
 * content. Text keys, template paths, sound names and argument counts each sit in a fixed array,
 * and the functions at the end hand these out as read-only spans. Nothing is computed or loaded
 * here, so the lists are correct only as long as they are edited together with the code that uses
 * the names. Names that come from tables, templates or enums do not belong here, as they are
 * collected where they are defined.
 */
#include "tools/content_check/GameNames.h"

namespace zuli::content {

namespace {

// A key added to the game's code as a literal has to be added here too, or this list gives no
// reason to look for it in the string table. Spelling and case must match exactly, as in
// text_ranking_week and text_ranking_WeekData, which are two different keys. The order carries no
// meaning, and a key may appear twice, as text_submarine_collectcount does, so the length is not a
// count of distinct keys.
constexpr std::string_view kCodeTextKeys[] = {
    "msg_not_enough",   "text_addtime",      "text_boost_desc01", "text_boost_desc02", "text_boost_desc03",
    "text_cancel",      "text_confirm",      "text_game_exit",    "text_gameover",     "text_gameover_ads",
    "text_goalLine",    "text_internet_connection", "text_maintenance", "text_no",      "text_pause",
    "text_pause_goon",  "text_pause_stop",   "text_ranking_WeekData", "text_ranking_week", "text_record",
    "text_remain_time", "text_score",        "text_timeout",    "text_timeremain",
    "text_update_app",  "text_yes",
    "text_attendance_times", "text_attendance_complete", "text_attendance_get", "text_attendance_msg_complete",
    "text_attendance_msg_past", "text_attendance_msg_future", "text_ranking_notice", "text_ranking",
    "text_rank_weekinfo", "text_ranking_rank",
    "msg_not_enough_dia", "text_shop_buy_failed", "text_shop_countdown", "text_shop_use_diamond", "text_shop_use_gold",
    "text_lobby_coming_soon",
    "text_pemmo", "text_submarine_collectcount", "text_tutorial_conv_01", "text_tutorial_conv_02",
    "text_tutorial_conv_03", "text_tutorial_conv_04", "text_tutorial_conv_05", "text_tutorial_conv_06",
    "text_tutorial_conv_07", "text_tutorial_conv_08", "text_tutorial_conv_09", "text_tutorial_conv_10",
    "text_tutorial_conv_11", "text_tutorial_conv_12", "text_tutorial_conv_13", "text_tutorial_conv_14",
    "text_tutorial_conv_15", "text_tutorial_conv_16", "text_tutorial_conv_17", "text_tutorial_conv_18",
    "text_tutorial_conv_19", "text_tutorial_conv_20", "text_tutorial_conv_21", "text_tutorial_conv_22",
    "text_tutorial_conv_23", "text_tutorial_conv_24", "text_tutorial_conv_25", "text_tutorial_conv_26",
    "text_tutorial_goal_01", "text_tutorial_goal_02", "text_tutorial_goal_03", "text_tutorial_goal_04",
    "text_tutorial_goal_05", "text_tutorial_goal_06", "text_tutorial_goal_07",
    "text_collection_submarine", "text_collection_Friend", "text_collection_Treasure", "text_collection_reward",
    "text_collection_assemble", "text_submarine_grade1", "text_submarine_grade2", "text_submarine_grade3",
    "text_submarine_unidentified", "text_submarine_equip", "text_submarine_collect", "text_submarine_times",
    "shop_gold", "shop_diamond", "text_treasure_reward_title", "text_friend_reward", "text_submarine_collectcount",
    "text_submarine_no",
    "text_changed_language", "text_settings_signout_ask",
};

// The templates the code loads by a path written out; paths it builds from table cells are
// checked from the tables.
constexpr std::string_view kCodeTemplatePaths[] = {
    "Prefab/Bg_Ruvo", "Prefab/Coin/Coin_Bronze", "Prefab/Coin/Coin_Gold", "Prefab/Coin/Coin_Pearl",
    "Prefab/Coin/Coin_Silver", "Prefab/Effect/Bubble", "Prefab/Effect/CoinParty", "Prefab/Effect/Coin_S",
    "Prefab/Effect/Revive", "Prefab/Effect/bubble01", "Prefab/Effect/enemy_body",
    "Prefab/Effect/enemy_bubble01", "Prefab/Effect/extraTime", "Prefab/Effect/hit01", "Prefab/Etc/Scr_Effect",
    "Prefab/Friend/Clownfish", "Prefab/Friend/Jellyfish", "Prefab/Friend/Narwhal", "Prefab/Friend/Octopus",
    "Prefab/Friend/Pufferfish", "Prefab/Friend/SeaTurtle", "Prefab/Friend/Seahorse", "Prefab/Friend/Starfish",
    "Prefab/Gallery/Bubbles", "Prefab/Gallery/Gallery", "Prefab/Gallery/GalleryRow", "Prefab/Item/Item_Clock",
    "Prefab/Item/Item_CoinParty", "Prefab/Item/Item_Dash", "Prefab/Item/Item_Giant",
    "Prefab/Item/Item_Hourglass", "Prefab/Item/Item_Magnet", "Prefab/Item/Item_Treasure",
    "Prefab/Loading/FadeLoading", "Prefab/Loading/ImmediatelyLoading", "Prefab/Loading/TransparentLoading",
    "Prefab/Missile/Hurdle", "Prefab/Missile/Missile", "Prefab/Missile/Rail", "Prefab/Obstacle/Coral_Large",
    "Prefab/Obstacle/Coral_Medium", "Prefab/Obstacle/Coral_Small", "Prefab/Obstacle/Drift_Plank",
    "Prefab/Obstacle/Giant_Pufferfish", "Prefab/Obstacle/Kelp_Short", "Prefab/Obstacle/Kelp_Tall",
    "Prefab/Obstacle/Obstacle_Goal", "Prefab/Obstacle/Rock_Large", "Prefab/Obstacle/Rock_Medium",
    "Prefab/Obstacle/Rock_Small", "Prefab/Obstacle/Sea_Anemone", "Prefab/Obstacle/Shipwreck",
    "Prefab/Obstacle/Swinging_Anchor", "Prefab/Player/ZuliRuvo2", "Prefab/Run/RunWorld",
    "Prefab/Screen/GameScreen", "Prefab/Screen/LobbyScreen", "Prefab/Trigger/Trigger_Friend",
    "Prefab/Trigger/Trigger_Item", "Prefab/Trigger/Trigger_Missile", "Prefab/UI/AdCard",
    "Prefab/UI/AppGalleryButton", "Prefab/UI/GameLabel", "Prefab/UI/HeadUp", "Prefab/UI/Popup_Pause",
    "Prefab/UI/Popup_Playon", "Prefab/UI/Popup_Result", "Prefab/UI/Popup_SystemMessage", "Prefab/UI/Popup_Test",
    "Prefab/UI/ScreenPlaceholder", "Prefab/UI/ScreenTestUIScene", "Prefab/UI/UIMainRoot",
    "Prefab/UI/Popup_Attendance", "Prefab/UI/Popup_Rank", "Prefab/UI/RankSlot",
    "Prefab/UI/ShopPage", "Prefab/UI/ShopPage/Slot/UIShopSlot_Costume",
    "Prefab/Screen/LogoScreen", "Prefab/Screen/Age13Screen", "Prefab/Screen/TitleScreen",
    "Prefab/UI/UIPopup_AgeVerification",
    "Prefab/Character/Boss", "Prefab/Screen/TutorialScreen", "Prefab/UI/TutorialPanel",
    "Prefab/UI/CollectionSlot", "Prefab/UI/Popup_Collection", "Prefab/UI/Treasureslot",
    "Prefab/UI/Popup_Setting", "Prefab/UI/Settingslot",
};

// The number is how many values the game passes, not the highest index: text_remain_time with 1
// uses {0}, and text_rank_weekinfo with 6 uses {0} to {5}. Each key here is also in kCodeTextKeys,
// and a new format key needs an entry in both. If it is left out here, it counts as a plain text
// without arguments. When the code starts to pass another value, the count has to change with it.
constexpr TextArguments kFormatTextKeys[] = {
    {"text_remain_time", 1},     {"text_submarine_no", 1},      {"text_attendance_times", 1},
    {"text_submarine_collectcount", 2}, {"text_friend_reward", 2}, {"text_shop_use_gold", 1},
    {"text_shop_use_diamond", 1}, {"text_ranking_week", 2},     {"text_ranking_WeekData", 3},
    {"text_rank_weekinfo", 6},   {"text_ranking_rank", 1},
};

// These are the names by which the code asks for a sound, not file names, so they carry no folder
// or extension. As with the text keys, case matters and a repeated name such as
// Eff_Treasurebox_Item adds nothing new. A sound that is named only in a table or template is left
// out.
constexpr std::string_view kCodeSoundNames[] = {
    "BGM_Ingame", "Eff_Goal", "Eff_Move_Up", "Eff_Sound_Dash_Start", "Eff_Sound_Get_Coin", "Eff_Sound_Get_Item",
    "Eff_Sound_Giant_Start", "Eff_Sound_Magnet_Start", "Eff_Sound_Missile01_Hit", "Eff_Sound_Missile_Alert",
    "Eff_Sound_Obstacle_Hit", "Eff_Sound_Rescue", "Eff_Sound_Shop",
    "UI_Menu_Gameover", "UI_Menu_Gameover_Count", "UI_Menu_Result", "UI_Menu_Result_CoinCount",
    "UI_Menu_Result_ScoreCount", "click",
    "UI_Shop_RandomMachine",
    "BGM_Lobby", "UI_Button_Close",
    "Eff_Sound_Whoosh", "Eff_Treasurebox_Item", "UI_Talk_Pop", "Voice_Joy", "Voice_Sad",
    "UI_costume_Change_01", "Eff_Sound_Rescue_Reward", "Eff_Treasurebox_Open", "Eff_Treasurebox_Item",
    "UI_Button_Confirm",
};

}  // namespace

// The spans point at constant arrays that live as long as the program, so callers may keep them
// and the string views inside. Each span takes its length from its array, so a new entry needs no
// count to be updated anywhere.
std::span<const std::string_view> CodeTextKeys() { return kCodeTextKeys; }
std::span<const std::string_view> CodeSoundNames() { return kCodeSoundNames; }
std::span<const std::string_view> CodeTemplatePaths() { return kCodeTemplatePaths; }
std::span<const TextArguments> FormatTextKeys() { return kFormatTextKeys; }

}  // namespace zuli::content
