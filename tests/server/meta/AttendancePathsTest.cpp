/*
 * Follows the daily attendance rewards on a server whose clock the tests set, so days pass without
 * waiting. A test signs a player in, claims rewards and moves the clock around midnight, checking
 * the error code and the coin total. A claim refused by the rules still has status 200: code 10
 * means already taken, code 11 not yet due. The last test checks that an unknown time zone
 * prevents the start.
 */
#include <gtest/gtest.h>

#include "tests/server/meta/MetaServerFixture.h"

namespace zuli::server::test {
namespace {

TEST(AttendancePathsTest, OneRewardADayThenItsAdvertisementReward) {
    // Saturday 2 January 2027, 10:00 UTC.
    MetaServer s(At({2027, 1, 2}, 10));
    const Player u = s.SignIn();
    // Later totals are checked relative to this balance.
    const int64_t start = s.Load(u)["coin"];

    Json save = s.Load(u);
    EXPECT_EQ(save["attendance"]["day_count"], 1);
    // The list has one flag per day and starts at 0, so day_count 1 belongs to entry 0.
    EXPECT_EQ(save["attendance"]["reward"].size(), 28u);
    EXPECT_FALSE(save["attendance"]["reward"][0]);

    EXPECT_EQ(s.Post(u, "zuli/attendance/adreward").ErrCode(), 11) << "the advertisement reward comes second";
    Answer a = s.Post(u, "zuli/attendance/reward");
    ASSERT_EQ(a.status, 200) << a.body.dump();
    EXPECT_EQ(a.ErrCode(), 0);
    EXPECT_EQ(a.Int("coin"), start + 200);
    EXPECT_EQ(a.body["reward"], (Json{{"type", 1}, {"reward_id", 1001}, {"count", 200}}));

    a = s.Post(u, "zuli/attendance/reward");
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.ErrCode(), 10);
    EXPECT_EQ(a.Int("coin"), start + 200) << "a refusal answers the unchanged totals";

    a = s.Post(u, "zuli/attendance/adreward");
    EXPECT_EQ(a.ErrCode(), 0);
    // The advertisement reward pays the day's 200 coins a second time.
    EXPECT_EQ(a.Int("coin"), start + 400);
    EXPECT_EQ(s.Post(u, "zuli/attendance/adreward").ErrCode(), 10);

    save = s.Load(u);
    EXPECT_EQ(save["attendance"]["day_count"], 1);
    EXPECT_TRUE(save["attendance"]["reward"][0]);
    EXPECT_TRUE(save["attendance"]["ad_reward"][0]);
    EXPECT_EQ(save["coin"], start + 400);

    // 23:59:59 is still the same day; midnight of the server's day is the next one.
    s.clock.Set(At({2027, 1, 2}, 23, 59, 59));
    EXPECT_EQ(s.Post(u, "zuli/attendance/reward").ErrCode(), 10);
    s.clock.Set(At({2027, 1, 3}));
    // The day moves on at a load, before anything is claimed on it.
    EXPECT_EQ(s.Load(u)["attendance"]["day_count"], 2);
    a = s.Post(u, "zuli/attendance/reward");
    EXPECT_EQ(a.ErrCode(), 0);
    // The second day pays 300: 400 + 300 = 700.
    EXPECT_EQ(a.Int("coin"), start + 700);
}

TEST(AttendancePathsTest, TheDayFollowsTheServersTimeZone) {
    // 20:00 UTC is 05:00 the next day nine hours east.
    MetaServer s(At({2027, 1, 2}, 20), "UTC+09:00");
    const Player u = s.SignIn();
    EXPECT_EQ(s.Post(u, "zuli/attendance/reward").ErrCode(), 0);
    s.clock.Set(At({2027, 1, 3}, 14, 59));  // 23:59 there
    // In UTC the date has already gone from the 2nd to the 3rd, so a server counting UTC days
    // would grant this claim.
    EXPECT_EQ(s.Post(u, "zuli/attendance/reward").ErrCode(), 10);
    s.clock.Set(At({2027, 1, 3}, 15));  // midnight there
    // The UTC date is still the 3rd, yet a new day has begun nine hours east.
    EXPECT_EQ(s.Post(u, "zuli/attendance/reward").ErrCode(), 0);
}

TEST(AttendancePathsTest, ATimeZoneThatIsNoneStopsTheStart) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    GameServerOptions options;
    // The data folder lies under the build folder when the environment names one, otherwise under
    // /tmp.
    options.settings.dataDir = std::filesystem::path(build ? build : "/tmp") / "test-home" / "meta-server" / "bad-tz";
    options.settings.timeZone = "Mars/Olympus";
    std::string error;
    // A failed start returns null and leaves its reason in error, which must name the setting.
    EXPECT_EQ(GameServer::Start(std::move(options), error), nullptr);
    EXPECT_NE(error.find("time_zone"), std::string::npos) << error;
}

}  // namespace
}  // namespace zuli::server::test
