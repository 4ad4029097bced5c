/*
 * Checks weekly ranking through the server's paths: order and paging, the cut at a hundred places,
 * and the settlement of a season that has ended. Players post stage results under a clock the test
 * moves, and zuli/rank/get, zuli/rank/history and the user save are compared with the places those
 * scores must give. Settlement runs on the server's own thread, so the tests move the clock first
 * and then poll the database through Settled before they read the outcome.
 */
#include <chrono>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "server/storage/SeasonStore.h"
#include "server/storage/UserStore.h"
#include "tests/server/meta/MetaServerFixture.h"

namespace zuli::server::test {
namespace {

// Coins, boxes and rescues stay at zero, so runs differ in score and costume alone.
Json RunOf(int score, int costume = 1) {
    return {{"score", score}, {"costume", costume}, {"result_coin", 0}, {"consume_coin", 0}, {"box_count", 0},
            {"rescue", Json::array()}};
}

// Monday 4 January 2027 starts season 202702, which ends on Sunday 10 January at 23:59:59.
TEST(RankPathsTest, ThirtyPlayersPagedWithTiesByWhoReachedTheScoreFirst) {
    MetaServer s(At({2027, 1, 4}, 9));
    std::vector<Player> users;
    for (int i = 0; i < 30; ++i) users.push_back(s.SignIn());
    // Scores 1000, 990, ... with every fifth player tying the one before, a minute later.
    std::vector<int> scores(30);
    // Scores never rise with i: 1000, 990, 980, 970, then 970 again for i = 4 and 950 for i = 5.
    // The expected ranking is therefore the sign-in order, which the check of order below relies
    // on.
    for (int i = 0; i < 30; ++i) {
        scores[i] = i % 5 == 4 ? scores[i - 1] : 1000 - 10 * i;
        // The clock moves before each post so that tied players have different times; without it
        // the tie would not show who came first.
        s.clock.Advance(60);
        const Answer a = s.Post(users[i], "zuli/stage/result", RunOf(scores[i], 1 + i % 3));
        ASSERT_EQ(a.status, 200) << a.body.dump();
        EXPECT_EQ(a.body["rank"]["season"], 202702);
    }
    // A worse run later changes nobody's place.
    s.Post(users[0], "zuli/stage/result", RunOf(5));

    std::vector<std::string> order;
    std::set<int> ranks;
    // Asks for places 1-20, 21-40 and 41-60. With 30 players the second page is half full and the
    // third is past the end, yet must still answer 200.
    for (int start = 1; start <= 41; start += 20) {
        const Answer page = s.Post(users[7], "zuli/rank/get", {{"start", start}, {"end", start + 19}});
        ASSERT_EQ(page.status, 200) << page.body.dump();
        EXPECT_EQ(page.body["season"], "202702");
        for (const auto& row : page.body["top_100"]) {
            // insert reports false for a rank already seen, which catches pages that overlap and
            // ties that share a place.
            EXPECT_TRUE(ranks.insert(row["rank"].get<int>()).second) << "rank " << row["rank"] << " twice";
            order.push_back(row["uid"]);
        }
        if (start == 1) {
            EXPECT_EQ(page.body["top_100"].size(), 20u);
            EXPECT_EQ(page.body["rank"]["uid"], users[7].uid);
            EXPECT_EQ(page.body["rank"]["rank"], 8);
            EXPECT_EQ(page.body["rank"]["percent"], 27);  // 8 of 30, rounded up
            EXPECT_EQ(page.body["rank"]["score"], scores[7]);
        }
    }
    ASSERT_EQ(order.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(order[i], users[i].uid) << "place " << i + 1;

    const Answer top = s.Post(users[0], "zuli/rank/get", {{"start", 1}, {"end", 3}});
    // 1 of 30 is 3.33 percent, rounded up to 4. The name is copied from the answer itself, so this
    // comparison does not check it.
    EXPECT_EQ(top.body["top_100"][0],
              (Json{{"rank", 1}, {"percent", 4}, {"uid", users[0].uid}, {"costume", 1}, {"name", top.body["top_100"][0]["name"]},
                    {"score", 1000}}));
    for (const Json& bad : {Json{{"start", 0}, {"end", 20}}, Json{{"start", 20}, {"end", 1}},
                            Json{{"start", "1"}, {"end", 20}}})
        EXPECT_EQ(s.Post(users[0], "zuli/rank/get", bad).status, 400) << bad;

    const Player newcomer = s.SignIn();
    // A player without a result gets rank 0 and percent 0, which stand for no place.
    const Answer none = s.Post(newcomer, "zuli/rank/get", {{"start", 1}, {"end", 1}});
    EXPECT_EQ(none.body["rank"]["rank"], 0);
    EXPECT_EQ(none.body["rank"]["percent"], 0);
}

TEST(RankPathsTest, TheListStopsAtTheHundredth) {
    MetaServer s(At({2027, 1, 4}, 9));
    {
        // Rows are written straight to storage, which spares 130 sign-ins. Scores fall by one per
        // player, so player-i holds place i + 1 and player-99 is the hundredth. The block ends the
        // transaction before the requests start.
        auto tx = s.db().Begin(TxKind::Write);
        for (int i = 0; i < 130; ++i) {
            const std::string uid = "player-" + std::to_string(i);
            UserStore::Create(*tx, uid, uid, 0);
            SeasonStore::Record(*tx, 202702, uid, 5000 - i, 1, At({2027, 1, 4}, 8));
        }
        tx->Commit();
    }
    const Player u = s.SignIn();
    int rows = 0;
    // Seven pages, starting at 1 to 121: the first five are full and give 100 rows, the last two,
    // from 101 and 121, must be empty although 130 players have scores.
    for (int start = 1; start <= 121; start += 20) {
        const Answer page = s.Post(u, "zuli/rank/get", {{"start", start}, {"end", start + 19}});
        ASSERT_EQ(page.status, 200);
        rows += static_cast<int>(page.body["top_100"].size());
    }
    EXPECT_EQ(rows, 100);
    // An end past the limit is cut, not refused: 91 to 500 gives places 91 to 100.
    const Answer wide = s.Post(u, "zuli/rank/get", {{"start", 91}, {"end", 500}});
    ASSERT_EQ(wide.body["top_100"].size(), 10u);
    EXPECT_EQ(wide.body["top_100"].back()["rank"], 100);
    EXPECT_EQ(wide.body["top_100"].back()["uid"], "player-99");
}

// Waits for the server's own settlement thread: no request reaches the server meanwhile.
bool Settled(MetaServer& s, int season) {
    // Up to 500 tries with 10 ms between them, so about five seconds before giving up. The inner
    // block closes the read transaction before the sleep, so it is not held open while the
    // settlement thread writes.
    for (int i = 0; i < 500; ++i) {
        {
            auto tx = s.db().Begin(TxKind::Read);
            if (tx->QueryOne("SELECT 1 FROM season_settlements WHERE season = ?", {int64_t{season}})) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(RankPathsTest, ASeasonIsSettledAtItsLastSecondWithoutARequest) {
    MetaServer s(At({2027, 1, 10}, 23, 59, 0));
    const Player a = s.SignIn(), b = s.SignIn(), c = s.SignIn();
    s.Post(b, "zuli/stage/result", RunOf(700, 2));
    s.Post(a, "zuli/stage/result", RunOf(900, 3));
    // c posts at 23:59:59, which makes the final order a with 900, c with 800 and b with 700.
    s.clock.Set(At({2027, 1, 10}, 23, 59, 59));
    // The last second still counts for the week.
    EXPECT_EQ(s.Post(c, "zuli/stage/result", RunOf(800)).body["rank"]["season"], 202702);

    s.clock.Set(At({2027, 1, 11}, 0, 0, 1));
    ASSERT_TRUE(Settled(s, 202702)) << "the season was not settled after its end";

    const Answer history = s.Post(c, "zuli/rank/history");
    ASSERT_EQ(history.status, 200);
    // c has not played in the new week, so now_rank is 0 while the best_ fields come from the
    // settled one. Second place counts in top2_count and top100_count but not in top1_count.
    const Json& h = history.body["rank_history"];
    EXPECT_EQ(h["uid"], c.uid);
    EXPECT_EQ(h["now_season"], "202703");
    EXPECT_EQ(h["now_rank"], 0);
    EXPECT_EQ(h["best_season"], "202702");
    EXPECT_EQ(h["best_rank"], 2);
    EXPECT_EQ(h["best_score"], 800);
    EXPECT_EQ(h["join"], 1);
    EXPECT_EQ(h["top2_count"], 1);
    EXPECT_EQ(h["top100_count"], 1);
    EXPECT_EQ(h["top1_count"], 0);

    // A new week starts empty; the next week's result counts there.
    EXPECT_TRUE(s.Post(a, "zuli/rank/get", {{"start", 1}, {"end", 20}}).body["top_100"].empty());
    const Answer next = s.Post(a, "zuli/stage/result", RunOf(100, 3));
    // The rank block mixes two spans: place and percent are for the new week, where a is alone (1
    // of 1, 100 percent), but score is 900 from the week before, not the 100 just posted. The
    // history's now_score below holds the 100.
    EXPECT_EQ(next.body["rank"], (Json{{"costume", 3}, {"season", 202703}, {"rank", 1}, {"score", 900}, {"percent", 100}}));
    const Json ha = s.Post(a, "zuli/rank/history").body["rank_history"];
    EXPECT_EQ(ha["top1_count"], 1);
    EXPECT_EQ(ha["now_rank"], 1);
    EXPECT_EQ(ha["now_score"], 100);
    // The running week counts as joined along with the settled one.
    EXPECT_EQ(ha["join"], 2);
    const Json save = s.Load(a);
    EXPECT_EQ(save["user_data"]["season"], 202703);
    EXPECT_EQ(save["user_data"]["rank"], 1);
    EXPECT_EQ(save["user_data"]["score"], 900);
}

TEST(RankPathsTest, SeasonsThatEndedWhileTheServerWasDownAreSettledAtStart) {
    MetaServer s(At({2027, 1, 6}, 12));
    const Player a = s.SignIn();
    s.Post(a, "zuli/stage/result", RunOf(300));
    // The client goes first so that its keep-alive connection no longer holds a worker when the
    // server stops.
    s.client.reset();
    s.server->Stop();
    // Start again on the same folder two weeks later.
    GameServerOptions options;
    // The same folder and storage setting bring back the database with a's result; the clock is
    // set before Start, so the new server already begins on 20 January, ten days after season
    // 202702 ended.
    options.settings.dataDir = s.folder.path();
    options.settings.storage = s.storage;
    options.settings.contentDir = servertest::SourceContent();
    options.logSink = [](std::string_view) {};
    s.clock.Set(At({2027, 1, 20}, 12));
    options.clock = &s.clock;
    std::string error;
    // Start runs before the assignment destroys the old server object, so the two overlap and the
    // old one has to be stopped earlier.
    s.server = GameServer::Start(std::move(options), error);
    ASSERT_NE(s.server, nullptr) << error;
    ASSERT_TRUE(Settled(s, 202702));
}

}  // namespace
}  // namespace zuli::server::test
