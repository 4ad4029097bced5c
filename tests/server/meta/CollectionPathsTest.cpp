/*
 * Covers what a player collects: costumes to equip, friend rewards paid for rescues, and treasures
 * completed from pieces. Each test signs in on a server of its own, brings the player to just
 * short of a condition, sees the refusal, then meets the condition and checks both the answer and
 * the save. Refusals by the rules come as status 200 with an error code, while malformed or
 * unknown ids get status 400.
 */
#include <gtest/gtest.h>

#include "server/storage/ItemStore.h"
#include "tests/server/meta/MetaServerFixture.h"

namespace zuli::server::test {
namespace {

// Pieces are added straight to the store, which avoids depending on box rolls. AddItem adds to the
// count already held, and the commit makes the pieces visible to the server's next call.
void GivePieces(MetaServer& s, const Player& u, int32_t treasure, int64_t count) {
    auto tx = s.db().Begin(TxKind::Write);
    ItemStore::AddItem(*tx, u.uid, treasure, count);
    tx->Commit();
}

TEST(CollectionPathsTest, EquipOnlyOwnedCostumes) {
    MetaServer s(At({2027, 1, 4}, 12));
    const Player u = s.SignIn();
    // Code 12 stands for a costume the player does not own.
    EXPECT_EQ(s.Post(u, "zuli/collect/costume/equip", {{"costume", 3}}).ErrCode(), 12);
    EXPECT_EQ(s.Load(u)["user_data"]["costume"], 0) << "a refusal changes nothing";
    // Costume 2 is product 1000, for 300 coins.
    ASSERT_EQ(s.Post(u, "zuli/shop/buy/item", {{"product_id", 1000}}).ErrCode(), 0);
    const Answer ok = s.Post(u, "zuli/collect/costume/equip", {{"costume", 2}});
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, (Json{{"err_code", 0}, {"err_msg", ""}}));
    EXPECT_EQ(s.Load(u)["user_data"]["costume"], 2);
    EXPECT_EQ(s.Post(u, "zuli/collect/costume/equip", {{"costume", 1}}).ErrCode(), 0) << "costume 1 is everybody's";

    struct Bad {
        Json body;
        int status;
    };
    // An unknown id, a number sent as text, and 2^40, which does not fit 32 bits and must be
    // refused rather than cut down to its low bits.
    const Bad bad[] = {{{{"costume", 99}}, 400}, {{{"costume", "2"}}, 400}, {{{"costume", 1LL << 40}}, 400}};
    for (const auto& b : bad) EXPECT_EQ(s.Post(u, "zuli/collect/costume/equip", b.body).status, b.status) << b.body;
    EXPECT_EQ(s.Post("zuli/collect/costume/equip", {{"costume", 1}}, "no-such-session").status, 401);
}

TEST(CollectionPathsTest, FriendRewardOncePerLevelFromTheRunsRescues) {
    MetaServer s(At({2027, 1, 4}, 12));
    const Player u = s.SignIn();
    const int64_t start = s.Load(u)["coin"];
    // The run is posted twice without a key, so its 6 rescues count each time.
    const Json run = {{"score", 100}, {"costume", 1}, {"result_coin", 0}, {"consume_coin", 0}, {"box_count", 0},
                      {"rescue", Json::array({{{"friend_id", 1}, {"friend_count", 6}}})}};
    ASSERT_EQ(s.Post(u, "zuli/stage/result", run).status, 200);
    Answer a = s.Post(u, "zuli/collect/friend/reward", {{"friend_id", 1}});
    EXPECT_EQ(a.ErrCode(), 11) << "6 of 10 rescues";
    EXPECT_EQ(a.body["friend"], (Json{{"friend_id", 1}, {"friend_count", 6}}));
    EXPECT_EQ(a.Int("coin"), start);

    ASSERT_EQ(s.Post(u, "zuli/stage/result", run).status, 200);  // 12 rescues
    a = s.Post(u, "zuli/collect/friend/reward", {{"friend_id", 1}});
    ASSERT_EQ(a.ErrCode(), 0) << a.body.dump();
    EXPECT_EQ(a.Int("coin"), start + 500);
    // The level uses up 10 rescues: 12 - 10 = 2 stay towards the next one.
    EXPECT_EQ(a.body["friend"], (Json{{"friend_id", 1}, {"friend_count", 2}}));
    EXPECT_EQ(a.body["reward"], (Json{{"type", 1}, {"count", 500}}));
    // With 2 rescues left the next claim is again too early, hence 11 and not the code for already
    // taken.
    EXPECT_EQ(s.Post(u, "zuli/collect/friend/reward", {{"friend_id", 1}}).ErrCode(), 11) << "the level paid once";
    EXPECT_EQ(s.Load(u)["friend"], Json::array({{{"friend_id", 1}, {"friend_count", 2}}}));

    EXPECT_EQ(s.Post(u, "zuli/collect/friend/reward", {{"friend_id", 42}}).status, 400);
    // A JSON true must not pass as friend 1.
    EXPECT_EQ(s.Post(u, "zuli/collect/friend/reward", {{"friend_id", true}}).status, 400);
}

TEST(CollectionPathsTest, TreasureCompletesWithAllPiecesOnce) {
    MetaServer s(At({2027, 1, 4}, 12));
    const Player u = s.SignIn();
    GivePieces(s, u, 201, 4);  // 201 needs 5
    Answer a = s.Post(u, "zuli/collect/treasure/complete", {{"treasure_id", 201}});
    EXPECT_EQ(a.ErrCode(), 11);
    // One more piece makes 4 + 1 = 5, exactly what the treasure needs.
    GivePieces(s, u, 201, 1);
    a = s.Post(u, "zuli/collect/treasure/complete", {{"treasure_id", 201}});
    EXPECT_EQ(a.body, (Json{{"err_code", 0}, {"err_msg", ""}, {"treasure", 201}}));
    const Json save = s.Load(u);
    EXPECT_EQ(save["treasure"], Json::array({201}));
    for (const auto& item : save["item_data"]) EXPECT_NE(item["item_id"], 201) << "the pieces went into it";
    // Five new pieces are given first, so the refusal that follows can only come from the treasure
    // being complete already: code 10, not 11.
    GivePieces(s, u, 201, 5);
    EXPECT_EQ(s.Post(u, "zuli/collect/treasure/complete", {{"treasure_id", 201}}).ErrCode(), 10);
    EXPECT_EQ(s.Post(u, "zuli/collect/treasure/complete", {{"treasure_id", 3}}).status, 400);
}

}  // namespace
}  // namespace zuli::server::test
