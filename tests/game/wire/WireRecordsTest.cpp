/*
 * Pins down the JSON form of the wire records in both directions. ToText has to give one exact
 * text, with fields in a fixed order and untouched ones written as defaults. FromJson has to fill
 * a record from parsed JSON, or throw a WireError whose text begins with the path of the field at
 * fault.
 */
#include <gtest/gtest.h>

#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"
#include "game/wire/ServiceRecords.h"
#include "game/wire/UserDataRecords.h"

namespace {

using namespace TavorneWebApi;
using zuli::wire::FromJson;
using zuli::wire::Json;
using zuli::wire::ToText;

TEST(WireRecordsTest, WriteTheirFieldsInTheListedOrder) {
    StageResult_Request r{120, 3, 45, 6, 1, {{2, 3}}};
    EXPECT_EQ(ToText(r),
              R"({"score":120,"costume":3,"result_coin":45,"consume_coin":6,"box_count":1,)"
              R"("rescue":[{"friend_id":2,"friend_count":3}]})");
    UserData_Response save;
    save.uid = "u";
    save.attendance.reward = {true, false};
    save.friend_ = {{1, 4}};
    EXPECT_EQ(ToText(save),
              R"({"uid":"u","name":"","coin":0,"fcash":0,"pcash":0,)"
              R"("user_data":{"costume":0,"season":0,"rank":0,"score":0,"percent":0},"item_data":[],"buy_data":[],)"
              R"("attendance":{"day_count":0,"reward":[true,false],"ad_reward":[]},)"
              R"("friend":[{"friend_id":1,"friend_count":4}],"treasure":[],"err_code":0})");
    EXPECT_EQ(ToText(StageResult_Response{}),
              R"({"coin":0,"pcash":0,"fcash":0,"rank":{"costume":0,"season":0,"rank":0,"score":0,"percent":0},)"
              R"("box_result":[],"friend":[],"err_code":0})");
}

TEST(WireRecordsTest, ReadMissingAndNullFieldsAsDefaultsAndRoundTrip) {
    auto r = FromJson<StageResult_Request>(Json::parse(R"({"score":5,"rescue":null,"unknown":1})"));
    EXPECT_EQ(r.score, 5);
    EXPECT_EQ(r.costume, 0);
    EXPECT_TRUE(r.rescue.empty());

    UserData_Response save;
    save.coin = 5000000000;  // a long
    save.attendance = {3, {true, true, false}, {false}};
    save.treasure = {201, 203};
    save.item_data = {{2, 1}, {201, 4}};
    auto back = FromJson<UserData_Response>(zuli::wire::ToJson(save));
    // The records are compared through their text, which covers the nested lists and needs no
    // equality operator on the record types.
    EXPECT_EQ(ToText(back), ToText(save));
}

TEST(WireRecordsTest, RefuseWrongTypesAndOutOfRangeValuesNamingTheField) {
    // The two long numbers sit one past each end of the signed 32-bit range, and 1.0 is refused
    // although its value is whole.
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"score":"1"})", "score"},
        {R"({"score":1.0})", "score"},
        {R"({"score":2147483648})", "score"},
        {R"({"score":-2147483649})", "score"},
        {R"({"rescue":[{"friend_id":1},{"friend_id":false}]})", "rescue[1].friend_id"},
        {R"({"rescue":{}})", "rescue"},
        {R"([])", "body"},
    };
    for (const auto& c : cases) {
        try {
            FromJson<StageResult_Request>(Json::parse(c.json));
            ADD_FAILURE() << c.json << " was taken";
        } catch (const WireError& e) {
            // rfind from position 0 can match only at the start, so the message has to begin with
            // the field; list elements count from zero, hence rescue[1] for the second friend.
            EXPECT_EQ(std::string(e.what()).rfind(c.field, 0), 0u) << e.what();
        }
    }
    EXPECT_EQ(FromJson<BuyItem_Request>(Json::parse(R"({"product_id":9000000000})")).product_id, 9000000000);
    // This is 2^63, one more than a signed 64-bit integer can hold, while the nine billion above
    // only rules out a 32-bit field.
    EXPECT_THROW(FromJson<BuyItem_Request>(Json::parse(R"({"product_id":9223372036854775808})")), WireError);
    EXPECT_THROW(FromJson<UserAttendance_Data>(Json::parse(R"({"reward":[1]})")), WireError);
}

}  // namespace
