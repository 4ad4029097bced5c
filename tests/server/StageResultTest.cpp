/*
 * Checks how a finished run is judged and booked: the limits computed from the tables, the coins,
 * best score and friend totals, the refusals, the box rolls and repeated requests. Most tests post
 * a body made by Result to zuli/stage/result, then compare the answer with the save loaded
 * afterwards, so both the reply and the stored state are covered. Tables gives the test its own
 * copy of the table data, from which it works out limits and rolls independently of the running
 * server.
 */
#include "game/data/TableManager.h"
#include "server/core/TableSource.h"
#include "server/rules/BoxRoll.h"
#include "server/rules/StageRules.h"
#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

using StageResultTest = ServerTest;

// Boxes and rescues default to none, so a case names just the fields it is about. The costume is
// fixed at 1; a case about costumes has to build its own body.
Json Result(int score, int resultCoin, int consumeCoin, int boxes = 0, Json rescue = Json::array()) {
    return Json{{"score", score},         {"costume", 1},      {"result_coin", resultCoin},
                {"consume_coin", consumeCoin}, {"box_count", boxes}, {"rescue", rescue}};
}

// The tables are loaded once per process, at the first call. They must be declared before the
// flag, whose initializer fills them. A failed load is not tried again, but the check stands
// outside the initializer, so it fails every test that asks for the tables.
const TableManager& Tables() {
    static TableManager tables;
    static bool loaded = [] {
        std::string error;
        return server::LoadServerTables(tables, SourceContent(), {}, error);
    }();
    EXPECT_TRUE(loaded);
    return tables;
}

// The products below come to 1,200,000 coins and 906,000,000 points, the same caps the refusal
// test goes one beyond.
TEST(RunLimitsTest, ComeFromTheDefineTable) {
    // LifeTime 60 s + 2 continues (ReviveCnt) of at most 20 s (ReviveGoldTime) = 100 s, ten times.
    const server::RunLimits limits = server::ComputeRunLimits(Tables());
    EXPECT_EQ(limits.runSeconds, 1000);
    // Boosters 400 + 300 + 500 coins, continues 2 x 500 coins.
    EXPECT_EQ(limits.maxSpend, 2200);
    // A coin of the top value (Coin4Value 10) every frame, doubled.
    EXPECT_EQ(limits.maxCoins, 1000 * 60 * 10 * 2);
    // Distance, item and rescue scores (10 + 500 + 1000) every frame, times 10.
    EXPECT_EQ(limits.maxScore, int64_t{1000} * 60 * 1510 * 10);
    EXPECT_EQ(limits.maxBoxes, 1000);
}

TEST_F(StageResultTest, CoinsMoveByResultLessConsumeAndFriendsAddUp) {
    Player p = client->NewPlayer();
    // Friend 1 is listed twice in one body, and the counts are summed: 2 + 1 = 3.
    auto answer = client->Post("zuli/stage/result",
                               Result(5000, 320, 700, 0, Json::array({{{"friend_id", 1}, {"friend_count", 2}},
                                                                     {{"friend_id", 3}, {"friend_count", 1}},
                                                                     {{"friend_id", 1}, {"friend_count", 1}}})),
                               p.session);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    // A new player holds 1000 coins, so 620 are left.
    EXPECT_EQ(answer.body.at("coin"), 1000 + 320 - 700);
    EXPECT_EQ(answer.body.at("rank").at("score"), 5000);
    EXPECT_EQ(answer.body.at("friend"), Json::parse(R"([{"friend_id":1,"friend_count":3},{"friend_id":3,"friend_count":1}])"));

    // Friend 3 is not in this run and so not in its answer, though the save below still has it.
    // The coins go from 620 to 630.
    auto second = client->Post("zuli/stage/result", Result(4000, 10, 0, 0, Json::array({{{"friend_id", 1}, {"friend_count", 4}}})), p.session);
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(second.body.at("friend"), Json::parse(R"([{"friend_id":1,"friend_count":7}])")) << "totals, not this run's";
    EXPECT_EQ(second.body.at("rank").at("score"), 5000) << "the best score stays";

    Json save = client->Load(p);
    EXPECT_EQ(save.at("coin"), 630);
    EXPECT_EQ(save.at("user_data").at("score"), 5000);
    EXPECT_EQ(save.at("friend"), Json::parse(R"([{"friend_id":1,"friend_count":7},{"friend_id":3,"friend_count":1}])"));
}

TEST_F(StageResultTest, RefusesWhatNoRunCanHoldAndChangesNothing) {
    Player p = client->NewPlayer();
    // The cap cases lie one above the limit: 906000000 points, 1200000 coins, 1000 boxes, 2200
    // spent. Spending 1101 is within the 2200 limit, so that case tests the balance alone: 1000
    // held + 100 earned = 1100.
    const struct {
        Json body;
        const char* why;
    } cases[] = {
        {Result(-1, 0, 0), "negative score"},
        {Result(0, -5, 0), "negative coins"},
        {Result(0, 0, -5), "negative spending"},
        {Result(0, 0, 0, -1), "negative boxes"},
        {Result(0, 0, 0, 0, Json::array({{{"friend_id", 1}, {"friend_count", -1}}})), "negative rescue"},
        {Result(906000001, 0, 0), "score above the cap"},
        {Result(0, 1200001, 0), "coins above the cap"},
        {Result(0, 0, 0, 1001), "boxes above the cap"},
        {Result(0, 0, 2201), "spending above boosters and continues"},
        {Result(0, 100, 1101), "spending above coins held plus the run's"},
        {Result(0, 0, 0, 0, Json::array({{{"friend_id", 999}, {"friend_count", 1}}})), "unknown friend"},
        {Result(0, 0, 0, 0, Json::array({{{"friend_id", 1}, {"friend_count", 1001}}})), "rescues above the cap"},
        {Json{{"score", 10}, {"costume", 999}}, "unknown costume"},
    };
    for (const auto& c : cases) {
        auto answer = client->Post("zuli/stage/result", c.body, p.session);
        EXPECT_EQ(answer.status, 400) << c.why;
        // A missing err_msg reads as empty here, so it fails the check as well.
        EXPECT_FALSE(answer.body.value("err_msg", "").empty()) << c.why;
    }
    // All cases ran on the same player, so a part booked by any one of them would show up here.
    Json save = client->Load(p);
    EXPECT_EQ(save.at("coin"), 1000);
    EXPECT_EQ(save.at("user_data").at("score"), 0);
    EXPECT_TRUE(save.at("friend").empty());

    // At the caps themselves a result is taken: 1000 held + 100 earned - 1100 spent.
    EXPECT_EQ(client->Post("zuli/stage/result", Result(906000000, 100, 1100, 1000), p.session).status, 200);
}

TEST_F(StageResultTest, BoxesAreRolledFromTheTablesWithTheRequestsSeed) {
    Player p = client->NewPlayer();
    auto answer = client->Post("zuli/stage/result", Result(100, 0, 0, 12), p.session, "run-42");
    ASSERT_EQ(answer.status, 200);
    // The seed comes from the uid and the request's key. That is why the call names a key: the
    // test can then repeat the same 12 rolls.
    const auto expected = server::RollBoxes(Tables(), server::BoxSeed(p.uid, "run-42"), 12);
    // The size has to be asserted first, since the loop indexes the answer by the expected rolls.
    ASSERT_EQ(answer.body.at("box_result").size(), 12u);
    int64_t coins = 0;
    std::map<int, int> pieces;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Json& box = answer.body.at("box_result")[i];
        EXPECT_EQ(box.at("type"), expected[i].type);
        EXPECT_EQ(box.at("reward_id"), expected[i].reward_id);
        EXPECT_EQ(box.at("count"), expected[i].count);
        if (expected[i].type == 6) {
            EXPECT_TRUE(Tables().treasurelist.GetRow(expected[i].reward_id)) << "a Treasure row's piece";
            // Several boxes can hold pieces of the same treasure, while the save is checked for
            // one total per treasure, so the counts are summed by id.
            pieces[expected[i].reward_id] += expected[i].count;
        } else {
            EXPECT_EQ(expected[i].type, 1);
            EXPECT_EQ(expected[i].count, 100) << "ten coins of the top value";
            coins += expected[i].count;
        }
    }
    // Without a piece among the rolls, the loop over the save would pass without checking
    // anything.
    EXPECT_FALSE(pieces.empty());
    // The run itself earns and spends nothing, so the whole change comes from the boxes.
    EXPECT_EQ(answer.body.at("coin"), 1000 + coins);
    Json save = client->Load(p);
    for (const auto& [id, count] : pieces) {
        // Found becomes true only when the count matches too, so a wrong total fails like a
        // missing item.
        bool found = false;
        for (const auto& item : save.at("item_data"))
            if (item.at("item_id") == id) found = item.at("count") == count;
        EXPECT_TRUE(found) << "pieces of treasure " << id << " are kept";
    }
}

TEST_F(StageResultTest, ARetryWithTheSameKeyIsAppliedOnce) {
    Player p = client->NewPlayer();
    auto first = client->Post("zuli/stage/result", Result(10, 500, 0, 2), p.session, "retry-1");
    auto retry = client->Post("zuli/stage/result", Result(10, 500, 0, 2), p.session, "retry-1");
    ASSERT_EQ(first.status, 200);
    ASSERT_EQ(retry.status, 200);
    // Comparing whole bodies covers the two box results along with the coins.
    EXPECT_EQ(first.body, retry.body) << "the stored answer";
    // Without a key the same score and coins count as a new run. It has no boxes, so the
    // difference is exactly 500; had the retry been booked too, it would be at least 1000.
    auto fresh = client->Post("zuli/stage/result", Result(10, 500, 0, 0), p.session);
    EXPECT_EQ(fresh.body.at("coin").get<int>(), first.body.at("coin").get<int>() + 500);

    // The key was used for a stage result, so another path may not reuse it, even with an empty
    // batch.
    auto otherPath = client->Post("analytics/events", Json{{"events", Json::array()}}, p.session, "retry-1");
    EXPECT_EQ(otherPath.status, 400) << "a key names one call";
}

}  // namespace
}  // namespace zuli::servertest
