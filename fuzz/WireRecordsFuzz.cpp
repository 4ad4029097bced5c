// The wire records' strict reading, for every record the server reads from a body or the
// client from an answer: any JSON is read or refused with a WireError naming a field, never a
// crash; what was read writes out and reads back to the same JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>

#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"
#include "game/wire/ServiceRecords.h"
#include "game/wire/UserDataRecords.h"

namespace {

using namespace TavorneWebApi;
using zuli::wire::Json;

using Records = std::tuple<
    Login_Request, StageResult_Request, Costume_Request, FriendReward_Request, Treasrue_Request,
    RankingLoad_Request, BuyItem_Request, Version_Response, TokenData, Login_Response, MyRank, RewardData,
    StageResult_Response, Costume_Response, FriendReward, FriendReward_Response, Treasrue_Response,
    Attendance_Response, RankData, RankingLoad_Response, RankHistoryData, RankingHistory_Response, BuyInfo,
    AD_Data_Response, ShopInfo_Response, BuyStore_Response, DailyReward_Response, AccountSignIn_Request,
    Refresh_Request, Identity_Response, RemoteConfig_Response, AnalyticsEvent, AnalyticsBatch_Request,
    AnalyticsBatch_Response, UserFriend_Data, UserData, UserItem_Data, UserBuy_Data, UserAttendance_Data,
    UserData_Response>;

template <class R>
void RoundTrip(const Json& j) {
    R record;
    try {
        record = zuli::wire::FromJson<R>(j);
    } catch (const WireError& e) {
        if (std::string(e.what()).empty()) std::abort();
        return;
    }
    const Json written = zuli::wire::ToJson(record);
    if (zuli::wire::ToJson(zuli::wire::FromJson<R>(written)) != written) std::abort();
}

template <size_t... I>
void RoundTripEach(size_t which, const Json& j, std::index_sequence<I...>) {
    ((which == I ? RoundTrip<std::tuple_element_t<I, Records>>(j) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the record, the rest is the body; nesting is capped as a body's is.
    constexpr size_t kRecords = std::tuple_size_v<Records>;
    const size_t which = data[0] % kRecords;
    bool tooDeep = false;
    const Json::parser_callback_t cap = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > 64) tooDeep = true;
        return depth <= 64;
    };
    const Json j = Json::parse(data + 1, data + size, cap, false);
    if (j.is_discarded() || tooDeep) return 0;
    RoundTripEach(which, j, std::make_index_sequence<kRecords>{});
    return 0;
}
