/*
 * Drives the shop and the prize wheel through the server's paths and follows a player's three
 * balances after each call. The purchase test walks a fixed table of steps whose totals build on
 * one another, then checks the save and the shop info against the purchases that went through. The
 * wheel's prize is not known beforehand, so that test reads the result and adds the matching
 * amount to its own running totals, moving the clock between turns.
 */
#include <gtest/gtest.h>

#include "tests/server/meta/MetaServerFixture.h"

namespace zuli::server::test {
namespace {

// Coins, free diamonds and paid diamonds, compared as one value. Answer::Int gives -1 for a
// missing key, so an answer without a balance cannot pass for one of zero.
struct Totals {
    int64_t coin, fcash, pcash;
    friend bool operator==(const Totals&, const Totals&) = default;
};
// Lets a failed comparison print the balances, such as 2700/0/380.
std::ostream& operator<<(std::ostream& o, const Totals& t) {
    return o << t.coin << "/" << t.fcash << "/" << t.pcash;
}
Totals TotalsOf(const Answer& a) { return {a.Int("coin"), a.Int("fcash"), a.Int("pcash")}; }

TEST(ShopPathsTest, PurchasesAtTheTablesPrices) {
    MetaServer s(At({2027, 1, 4}, 12));
    const Player u = s.SignIn();
    const Answer info = s.Post(u, "zuli/shop/info");
    EXPECT_EQ(info.body, (Json{{"result", "ok"}, {"buy_info", Json::array()}, {"ad_data", {{"at", 0}, {"view_count", 0}}}}));

    // A new user has 1,000 coins. The steps run in order, each from the totals before it.
    struct Step {
        int64_t product;
        int err;
        Totals after;
    };
    // A refused purchase still answers 200, with err in err_code and the balances unchanged. Order
    // matters: 2001 is refused before 3002 brings diamonds and succeeds after it.
    const Step steps[] = {
        {1000, 0, {700, 0, 0}},     // costume 2 for 300 coins
        {1000, 14, {700, 0, 0}},    // sold out
        {1001, 13, {700, 0, 0}},    // 2,000 coins: not enough
        {2001, 13, {700, 0, 0}},    // 10 diamonds: none yet
        {3002, 0, {700, 50, 500}},  // the purchase stand-in: 500 paid and 50 free diamonds
        {2001, 0, {1700, 40, 500}}, // 1,000 coins for 10 diamonds, the free ones first
        {2001, 0, {2700, 30, 500}}, // again: money is sold as often as wanted
        {1006, 0, {2700, 0, 380}},  // costume 8 for 150 diamonds: 30 free, then 120 paid
    };
    for (const auto& step : steps) {
        const Answer a = s.Post(u, "zuli/shop/buy/item", {{"product_id", step.product}});
        ASSERT_EQ(a.status, 200) << step.product << ": " << a.body.dump();
        EXPECT_EQ(a.ErrCode(), step.err) << step.product << ": " << a.body.dump();
        EXPECT_EQ(TotalsOf(a), step.after) << step.product;
    }
    const Json save = s.Load(u);
    EXPECT_EQ((Totals{save["coin"], save["fcash"], save["pcash"]}), (Totals{2700, 0, 380}));
    Json bought = Json::array();
    for (const auto& b : save["buy_data"]) bought.push_back(b["product_id"]);
    // Purchases are listed in the order made; the three refused steps leave no entry, so eight
    // steps give five.
    EXPECT_EQ(bought, Json::array({1000, 3002, 2001, 2001, 1006}));
    int costumes = 0;
    // Counts both costumes together: a costume stored twice would give 3, a missing one 1.
    for (const auto& item : save["item_data"]) costumes += item["item_id"] == 2 || item["item_id"] == 8;
    EXPECT_EQ(costumes, 2);
    const Answer after = s.Post(u, "zuli/shop/info");
    ASSERT_EQ(after.body["buy_info"].size(), 5u);
    EXPECT_EQ(after.body["buy_info"][0], (Json{{"product_id", 1000}, {"at", At({2027, 1, 4}, 12)}}));

    const Answer costume = s.Post(u, "zuli/shop/buy/item", {{"product_id", 1002}});
    EXPECT_EQ(costume.body["reward"], Json::array({{{"type", 4}, {"reward_id", 4}, {"count", 1}}}));
    // Malformed or unknown products get status 400 instead of an err_code. 1LL << 40 does not fit
    // in 32 bits; cut to 32 it would become 0.
    for (const Json& bad : {Json{{"product_id", 999}}, Json{{"product_id", -1}}, Json{{"product_id", "1000"}},
                            Json{{"product_id", 1LL << 40}}})
        EXPECT_EQ(s.Post(u, "zuli/shop/buy/item", bad).status, 400) << bad;
}

TEST(ShopPathsTest, PrizeWheelFiveTurnsADayTenMinutesApart) {
    MetaServer s(At({2027, 1, 4}, 12));
    const Player u = s.SignIn();
    int64_t coins = s.Load(u)["coin"], free = 0;
    for (int turn = 1; turn <= 5; ++turn) {
        const Answer a = s.Post(u, "zuli/shop/adview");
        ASSERT_EQ(a.ErrCode(), 0) << turn << ": " << a.body.dump();
        const int pie = a.body["result_id"];
        ASSERT_GE(pie, 1);
        ASSERT_LE(pie, 8);
        EXPECT_EQ(a.body["ad_data"]["view_count"], turn);
        // at is the number of seconds to wait, not a time. Turns fall at 12:00, 12:10 and so on to
        // 12:40; after the fifth the wait runs to midnight, 11 h 20 min or 40,800.
        EXPECT_EQ(a.body["ad_data"]["at"], turn < 5 ? 600 : At({2027, 1, 5}) - s.clock.NowSeconds());
        // Pies 2, 4 and 6 give free diamonds (5, 10, 30), the others coins (their mincount).
        const int amounts[] = {100, 5, 200, 10, 300, 30, 500, 1000};
        // Pies are numbered from 1, so pie 6 reads amounts[5], 30 free diamonds.
        if (pie == 2 || pie == 4 || pie == 6) free += amounts[pie - 1];
        else coins += amounts[pie - 1];
        EXPECT_EQ((Totals{a.Int("coin"), a.Int("fcash"), a.Int("pcash")}), (Totals{coins, free, 0})) << pie;
        if (turn < 5) {
            // One second short of the ten minutes is refused with 1 second left. The refused call
            // must not restart the wait, since the next turn follows just a second later.
            s.clock.Advance(599);
            const Answer early = s.Post(u, "zuli/shop/adview");
            EXPECT_EQ(early.ErrCode(), 16);
            EXPECT_EQ(early.body["ad_data"]["at"], 1);
            s.clock.Advance(1);
        }
    }
    // An hour is well past the ten-minute wait, so the refusal is now the daily limit, 17, and not
    // 16.
    s.clock.Advance(3600);
    EXPECT_EQ(s.Post(u, "zuli/shop/adview").ErrCode(), 17);
    EXPECT_EQ(s.Post(u, "zuli/shop/info").body["ad_data"]["view_count"], 5);
    // Midnight clears both the count and the wait.
    s.clock.Set(At({2027, 1, 5}));
    EXPECT_EQ(s.Post(u, "zuli/shop/info").body["ad_data"], (Json{{"at", 0}, {"view_count", 0}}));
    EXPECT_EQ(s.Post(u, "zuli/shop/adview").ErrCode(), 0);
}

}  // namespace
}  // namespace zuli::server::test
