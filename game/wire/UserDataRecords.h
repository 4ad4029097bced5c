/*
 * Plain structs for the user save, each paired with a WireFields overload that lists its JSON
 * names and members. The templates in WireRecord.h walk those lists for both reading and writing,
 * so a member left out of its list is neither sent nor read. Nested records and vectors are
 * followed the same way, down to their leaves.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/wire/WireRecord.h"

// The user save and the records it holds, fields in wire order.
namespace TavorneWebApi {

// An enum class is no integral type to the wire reader, so a record has to carry this value as an
// int32_t.
enum class CashType : int32_t { Coin = 1, Dia = 2, Free = 3 };

struct UserFriend_Data {
    int32_t friend_id = 0;
    int32_t friend_count = 0;
};
constexpr auto WireFields(const UserFriend_Data*) {
    return std::make_tuple(Field{"friend_id", &UserFriend_Data::friend_id},
                           Field{"friend_count", &UserFriend_Data::friend_count});
}

struct UserData {
    int32_t costume = 0;
    int32_t season = 0;
    int32_t rank = 0;
    // The reader checks the range of each member's own type: 3000000000 fits here, but in rank it
    // would raise WireError.
    int64_t score = 0;
    int32_t percent = 0;
};
constexpr auto WireFields(const UserData*) {
    return std::make_tuple(Field{"costume", &UserData::costume}, Field{"season", &UserData::season},
                           Field{"rank", &UserData::rank}, Field{"score", &UserData::score},
                           Field{"percent", &UserData::percent});
}

struct UserItem_Data {
    int32_t item_id = 0;
    int32_t count = 0;
};
constexpr auto WireFields(const UserItem_Data*) {
    return std::make_tuple(Field{"item_id", &UserItem_Data::item_id}, Field{"count", &UserItem_Data::count});
}

struct UserBuy_Data {
    int32_t product_id = 0;
};
constexpr auto WireFields(const UserBuy_Data*) {
    return std::make_tuple(Field{"product_id", &UserBuy_Data::product_id});
}

// Reading ties neither list's length to day_count, so code that indexes them has to check their
// sizes.
struct UserAttendance_Data {
    int32_t day_count = 0;
    std::vector<bool> reward;
    std::vector<bool> ad_reward;
};
constexpr auto WireFields(const UserAttendance_Data*) {
    return std::make_tuple(Field{"day_count", &UserAttendance_Data::day_count},
                           Field{"reward", &UserAttendance_Data::reward},
                           Field{"ad_reward", &UserAttendance_Data::ad_reward});
}

struct UserData_Response {
    std::string uid;
    std::string name;
    int64_t coin = 0;
    int32_t fcash = 0;
    int32_t pcash = 0;
    UserData user_data;
    std::vector<UserItem_Data> item_data;
    std::vector<UserBuy_Data> buy_data;
    UserAttendance_Data attendance;
    // The underscore is there because friend is a C++ keyword; the wire name has none.
    std::vector<UserFriend_Data> friend_;
    std::vector<int32_t> treasure;
    int32_t err_code = 0;
};
constexpr auto WireFields(const UserData_Response*) {
    using R = UserData_Response;
    // A bad value is reported by its path: text in the third item's count gives
    // "item_data[2].count: expected an integer".
    return std::make_tuple(Field{"uid", &R::uid}, Field{"name", &R::name}, Field{"coin", &R::coin},
                           Field{"fcash", &R::fcash}, Field{"pcash", &R::pcash},
                           Field{"user_data", &R::user_data}, Field{"item_data", &R::item_data},
                           Field{"buy_data", &R::buy_data}, Field{"attendance", &R::attendance},
                           Field{"friend", &R::friend_}, Field{"treasure", &R::treasure},
                           Field{"err_code", &R::err_code});
}

}  // namespace TavorneWebApi
