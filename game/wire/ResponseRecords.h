/*
 * Describes the server's answers as structs, each with a WireFields overload that names its
 * members. Records nest by value or in vectors, so a nested type stands above the answer that
 * contains it and brings its own field table. How an outcome is reported differs: some answers
 * have err_code, some a result string, some neither. Only ShopInfo_Response adds logic, counting
 * purchases in its own list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/wire/UserDataRecords.h"
#include "game/wire/WireRecord.h"

// The game server's answer records and the records nested in them, fields in wire order.
// `coin`, `fcash` and `pcash` in an answer are the user's new totals, not amounts gained.
namespace TavorneWebApi {

struct Version_Response {
    std::string maintenance;
    // Both version fields are lists, so a reader must be ready for no entry or several.
    std::vector<std::string> ios_version;
    std::vector<std::string> aos_version;
};
constexpr auto WireFields(const Version_Response*) {
    using R = Version_Response;
    return std::make_tuple(Field{"maintenance", &R::maintenance}, Field{"ios_version", &R::ios_version},
                           Field{"aos_version", &R::aos_version});
}

struct TokenData {
    std::string uid;
};
constexpr auto WireFields(const TokenData*) { return std::make_tuple(Field{"uid", &TokenData::uid}); }

struct Login_Response {
    // The uid sits one level down, as token.uid, while session_key and name are at the top level.
    TokenData token;
    std::string session_key;
    std::string name;
};
constexpr auto WireFields(const Login_Response*) {
    using R = Login_Response;
    return std::make_tuple(Field{"token", &R::token}, Field{"session_key", &R::session_key},
                           Field{"name", &R::name});
}

struct MyRank {
    int32_t costume = 0;
    // A number here, while RankingLoad_Response and RankHistoryData carry their seasons as
    // strings; comparing them needs a conversion.
    int32_t season = 0;
    int32_t rank = 0;
    int32_t score = 0;
    int32_t percent = 0;
};
constexpr auto WireFields(const MyRank*) {
    return std::make_tuple(Field{"costume", &MyRank::costume}, Field{"season", &MyRank::season},
                           Field{"rank", &MyRank::rank}, Field{"score", &MyRank::score},
                           Field{"percent", &MyRank::percent});
}

// One reward: `type` 4 is a costume, 6 a treasure piece, the others are the reward tables'
// kinds (1 coins, 2 paid and 5 free diamonds). Boxes, attendance and purchases answer it under
// their own names.
struct RewardData {
    int32_t type = 0;
    int32_t reward_id = 0;
    int32_t count = 0;
};
// The three aliases below are this same type, so this one overload serves them all; another one
// for an alias would be a redefinition.
constexpr auto WireFields(const RewardData*) {
    return std::make_tuple(Field{"type", &RewardData::type}, Field{"reward_id", &RewardData::reward_id},
                           Field{"count", &RewardData::count});
}
using UserBox_Data = RewardData;
using UserAttendance_Reward = RewardData;
using Reward_Response = RewardData;

struct StageResult_Response {
    int32_t coin = 0;
    int32_t pcash = 0;
    int32_t fcash = 0;
    MyRank rank;
    std::vector<UserBox_Data> box_result;
    // friend is a C++ keyword, hence the underscore; the wire name given in WireFields has none.
    std::vector<UserFriend_Data> friend_;
    // Last in this record, but first in the costume, friend, treasure and attendance answers, and
    // with no err_msg beside it.
    int32_t err_code = 0;
};
constexpr auto WireFields(const StageResult_Response*) {
    using R = StageResult_Response;
    return std::make_tuple(Field{"coin", &R::coin}, Field{"pcash", &R::pcash}, Field{"fcash", &R::fcash},
                           Field{"rank", &R::rank}, Field{"box_result", &R::box_result},
                           Field{"friend", &R::friend_}, Field{"err_code", &R::err_code});
}

// Carries only the outcome. It has no totals and no costume id, so a caller that needs the id must
// keep the one it requested.
struct Costume_Response {
    int32_t err_code = 0;
    std::string err_msg;
};
constexpr auto WireFields(const Costume_Response*) {
    return std::make_tuple(Field{"err_code", &Costume_Response::err_code},
                           Field{"err_msg", &Costume_Response::err_msg});
}

// Unlike RewardData this has no reward_id, so the two types cannot stand in for each other.
struct FriendReward {
    int32_t type = 0;
    int32_t count = 0;
};
constexpr auto WireFields(const FriendReward*) {
    return std::make_tuple(Field{"type", &FriendReward::type}, Field{"count", &FriendReward::count});
}

struct FriendReward_Response {
    int32_t err_code = 0;
    std::string err_msg;
    int32_t coin = 0;
    int32_t fcash = 0;
    int32_t pcash = 0;
    // A single record here, where StageResult_Response has a list under the same wire name.
    UserFriend_Data friend_;
    FriendReward reward;
};
constexpr auto WireFields(const FriendReward_Response*) {
    using R = FriendReward_Response;
    return std::make_tuple(Field{"err_code", &R::err_code}, Field{"err_msg", &R::err_msg},
                           Field{"coin", &R::coin}, Field{"fcash", &R::fcash}, Field{"pcash", &R::pcash},
                           Field{"friend", &R::friend_}, Field{"reward", &R::reward});
}

struct Treasrue_Response {
    int32_t err_code = 0;
    std::string err_msg;
    // A bare number rather than a reward record; this answer has no coin or cash totals either.
    int32_t treasure = 0;
};
constexpr auto WireFields(const Treasrue_Response*) {
    using R = Treasrue_Response;
    return std::make_tuple(Field{"err_code", &R::err_code}, Field{"err_msg", &R::err_msg},
                           Field{"treasure", &R::treasure});
}

struct Attendance_Response {
    int32_t err_code = 0;
    std::string err_msg;
    // 64 bits here but 32 in the other answers, so storing it in a place sized for theirs narrows
    // it.
    int64_t coin = 0;
    int32_t fcash = 0;
    int32_t pcash = 0;
    // A single reward, where BuyStore_Response has a list under the same name.
    UserAttendance_Reward reward;
};
constexpr auto WireFields(const Attendance_Response*) {
    using R = Attendance_Response;
    return std::make_tuple(Field{"err_code", &R::err_code}, Field{"err_msg", &R::err_msg},
                           Field{"coin", &R::coin}, Field{"fcash", &R::fcash}, Field{"pcash", &R::pcash},
                           Field{"reward", &R::reward});
}

// Serves both as the single rank and as the top_100 entries of RankingLoad_Response, so a change
// to its fields changes both.
struct RankData {
    int32_t rank = 0;
    int32_t percent = 0;
    std::string uid;
    int32_t costume = 0;
    std::string name;
    int32_t score = 0;
};
constexpr auto WireFields(const RankData*) {
    using R = RankData;
    return std::make_tuple(Field{"rank", &R::rank}, Field{"percent", &R::percent}, Field{"uid", &R::uid},
                           Field{"costume", &R::costume}, Field{"name", &R::name}, Field{"score", &R::score});
}

struct RankingLoad_Response {
    RankData rank;
    std::string season;
    // Comes without an err_code, so code that tests err_code on other answers cannot be shared
    // with this one.
    std::string err_msg;
    // The vector sets no limit of its own, so loops must go by its size and not count on 100
    // entries.
    std::vector<RankData> top_100;
};
constexpr auto WireFields(const RankingLoad_Response*) {
    using R = RankingLoad_Response;
    return std::make_tuple(Field{"rank", &R::rank}, Field{"season", &R::season}, Field{"err_msg", &R::err_msg},
                           Field{"top_100", &R::top_100});
}

// Two parallel groups, now_ and best_, each hold a season, rank, score and costume; join and the
// counters follow. The groups are flat fields and not nested records, so each member needs its own
// entry in WireFields.
struct RankHistoryData {
    std::string uid;
    std::string now_season;
    int32_t now_rank = 0;
    int32_t now_score = 0;
    int32_t now_costume = 0;
    std::string best_season;
    int32_t best_rank = 0;
    int32_t best_score = 0;
    int32_t best_costume = 0;
    int32_t join = 0;
    int32_t top1_count = 0;
    int32_t top2_count = 0;
    int32_t top3_count = 0;
    int32_t top100_count = 0;
    int32_t top1percent_count = 0;
};
constexpr auto WireFields(const RankHistoryData*) {
    using R = RankHistoryData;
    // The now_ and best_ members have matching types, so pairing a name with the wrong group's
    // member would still compile.
    return std::make_tuple(Field{"uid", &R::uid}, Field{"now_season", &R::now_season},
                           Field{"now_rank", &R::now_rank}, Field{"now_score", &R::now_score},
                           Field{"now_costume", &R::now_costume}, Field{"best_season", &R::best_season},
                           Field{"best_rank", &R::best_rank}, Field{"best_score", &R::best_score},
                           Field{"best_costume", &R::best_costume}, Field{"join", &R::join},
                           Field{"top1_count", &R::top1_count}, Field{"top2_count", &R::top2_count},
                           Field{"top3_count", &R::top3_count}, Field{"top100_count", &R::top100_count},
                           Field{"top1percent_count", &R::top1percent_count});
}

struct RankingHistory_Response {
    // Nested under its own wire name, so the history's fields are not at the answer's top level.
    RankHistoryData rank_history;
    std::string result;
};
constexpr auto WireFields(const RankingHistory_Response*) {
    return std::make_tuple(Field{"rank_history", &RankingHistory_Response::rank_history},
                           Field{"result", &RankingHistory_Response::result});
}

// One entry of the purchase list; the same product_id may occur in several entries, which
// GetBuyCount relies on.
struct BuyInfo {
    int64_t product_id = 0;
    int64_t at = 0;
};
constexpr auto WireFields(const BuyInfo*) {
    return std::make_tuple(Field{"product_id", &BuyInfo::product_id}, Field{"at", &BuyInfo::at});
}

// `at`: seconds until the next advertisement view is allowed (0 or less: now).
struct AD_Data_Response {
    int64_t at = 0;
    int32_t view_count = 0;
};
constexpr auto WireFields(const AD_Data_Response*) {
    return std::make_tuple(Field{"at", &AD_Data_Response::at}, Field{"view_count", &AD_Data_Response::view_count});
}

struct ShopInfo_Response {
    std::string result;
    std::vector<BuyInfo> buy_info;
    AD_Data_Response ad_data;

    // Scans the whole list on each call. With entries for products 3, 5 and 3, asking for 3 gives
    // 2 and asking for 4 gives 0; an empty list gives 0.
    int GetBuyCount(int64_t productID) const {
        int n = 0;
        // The comparison binds tighter than ?:, so each match adds 1 and each other entry adds 0.
        for (const BuyInfo& b : buy_info) n += b.product_id == productID ? 1 : 0;
        return n;
    }
    // Nothing is cached, so the answer follows buy_info as soon as that list changes.
    bool isBuyProductID(int64_t productID) const { return GetBuyCount(productID) > 0; }
};
constexpr auto WireFields(const ShopInfo_Response*) {
    using R = ShopInfo_Response;
    return std::make_tuple(Field{"result", &R::result}, Field{"buy_info", &R::buy_info},
                           Field{"ad_data", &R::ad_data});
}

struct BuyStore_Response {
    int32_t coin = 0;
    int32_t fcash = 0;
    int32_t pcash = 0;
    // A string, and the only outcome field here; there is no err_code to test.
    std::string result;
    // A list, so one purchase can bring several rewards or none.
    std::vector<Reward_Response> reward;
};
constexpr auto WireFields(const BuyStore_Response*) {
    using R = BuyStore_Response;
    return std::make_tuple(Field{"coin", &R::coin}, Field{"fcash", &R::fcash}, Field{"pcash", &R::pcash},
                           Field{"result", &R::result}, Field{"reward", &R::reward});
}

struct DailyReward_Response {
    int32_t coin = 0;
    int32_t fcash = 0;
    int32_t pcash = 0;
    // The same record as in ShopInfo_Response, so code that reads the wait and the view count can
    // serve both answers.
    AD_Data_Response ad_data;
    // Subtract 1 to index a zero-based array of slices: a result of 1 is element 0. The default 0
    // stands for no slice.
    int32_t result_id = 0;  // the 1-based prize-wheel slice won
};
constexpr auto WireFields(const DailyReward_Response*) {
    using R = DailyReward_Response;
    return std::make_tuple(Field{"coin", &R::coin}, Field{"fcash", &R::fcash}, Field{"pcash", &R::pcash},
                           Field{"ad_data", &R::ad_data}, Field{"result_id", &R::result_id});
}

}  // namespace TavorneWebApi
