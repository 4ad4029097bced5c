/*
 * Describes each request as a plain struct plus a WireFields overload that pairs wire names with
 * members. The overload is picked by the pointer's type, so generic code can walk a record's
 * fields without knowing the record. A member takes part only if it is listed there.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/wire/UserDataRecords.h"
#include "game/wire/WireRecord.h"

// The game server's request records, fields in wire order.
namespace TavorneWebApi {

struct Login_Request {
    std::string idtoken;
};
// The parameter has no name and is not read, so a null pointer of the right type is enough.
constexpr auto WireFields(const Login_Request*) {
    return std::make_tuple(Field{"idtoken", &Login_Request::idtoken});
}

struct StageResult_Request {
    int32_t score = 0;
    int32_t costume = 0;
    int32_t result_coin = 0;
    int32_t consume_coin = 0;
    int32_t box_count = 0;
    std::vector<UserFriend_Data> rescue;
};
constexpr auto WireFields(const StageResult_Request*) {
    using R = StageResult_Request;
    return std::make_tuple(Field{"score", &R::score}, Field{"costume", &R::costume},
                           Field{"result_coin", &R::result_coin}, Field{"consume_coin", &R::consume_coin},
                           Field{"box_count", &R::box_count}, Field{"rescue", &R::rescue});
}

struct Costume_Request {
    int32_t costume = 0;
};
constexpr auto WireFields(const Costume_Request*) {
    return std::make_tuple(Field{"costume", &Costume_Request::costume});
}

struct FriendReward_Request {
    int32_t friend_id = 0;
};
constexpr auto WireFields(const FriendReward_Request*) {
    return std::make_tuple(Field{"friend_id", &FriendReward_Request::friend_id});
}

struct Treasrue_Request {
    int32_t treasure_id = 0;
};
constexpr auto WireFields(const Treasrue_Request*) {
    return std::make_tuple(Field{"treasure_id", &Treasrue_Request::treasure_id});
}

struct RankingLoad_Request {
    // Nothing here orders or limits the pair, so the caller has to set a valid range.
    int32_t start = 0;
    int32_t end = 0;
};
constexpr auto WireFields(const RankingLoad_Request*) {
    return std::make_tuple(Field{"start", &RankingLoad_Request::start}, Field{"end", &RankingLoad_Request::end});
}

struct BuyItem_Request {
    // 64 bits wide, unlike the 32-bit ids in the other requests.
    int64_t product_id = 0;
};
constexpr auto WireFields(const BuyItem_Request*) {
    return std::make_tuple(Field{"product_id", &BuyItem_Request::product_id});
}

}  // namespace TavorneWebApi
