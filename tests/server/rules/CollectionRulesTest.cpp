/*
 * Tests the rules for equipping costumes, claiming friend rewards and completing treasures, with
 * the shipped tables and a state built by hand. The rules answer with a result or an error code,
 * and the test itself writes the outcome into the state before the next call, as a claim is judged
 * by the counts it is given.
 */
#include <gtest/gtest.h>

#include "server/rules/CollectionRules.h"
#include "tests/server/rules/ContentTables.h"

namespace zuli::server {
namespace {

using CollectionRulesTest = test::ContentTablesTest;

TEST_F(CollectionRulesTest, EquipOnlyAnOwnedCostume) {
    const CollectionRules rules(*tables_);
    CollectionState state;
    // Items map an id to a count: one of costume 3 and four pieces of treasure 201.
    state.items = {{3, 1}, {201, 4}};
    struct Case {
        int32_t costume;
        RuleError error;
    };
    const Case cases[] = {
        {1, RuleError::None},         // everybody's
        {3, RuleError::None},         // bought
        {4, RuleError::NotOwned},     // not bought
        {201, RuleError::BadInput},  // a treasure's pieces are no costume
        {99, RuleError::BadInput},
        {0, RuleError::BadInput},
    };
    for (const auto& c : cases) {
        const auto r = rules.Equip(state, c.costume);
        // Success is turned into None so that one comparison covers both outcomes, and Error() is
        // read only after a failure.
        EXPECT_EQ(r.Ok() ? RuleError::None : r.Error().code, c.error) << c.costume;
    }
}

TEST_F(CollectionRulesTest, FriendRewardEveryCountRescuesOnce) {
    const CollectionRules rules(*tables_);
    CollectionState state;
    // Friend 1 needs 10 rescues for 500 coins; friend 3 needs 15 for 10 diamonds.
    state.friends = {{1, 9}, {3, 31}};
    EXPECT_EQ(rules.ClaimFriendReward(state, 1).Error().code, RuleError::NotYet);
    EXPECT_EQ(rules.ClaimFriendReward(state, 2).Error().code, RuleError::NotYet) << "never rescued";
    EXPECT_EQ(rules.ClaimFriendReward(state, 42).Error().code, RuleError::BadInput);

    // Exactly the needed count is enough: 10 of 10 leaves 0.
    state.friends[1] = 10;
    auto coins = rules.ClaimFriendReward(state, 1);
    ASSERT_TRUE(coins.Ok());
    EXPECT_EQ(coins.Value().friendCountAfter, 0);
    EXPECT_EQ(coins.Value().delta, (CurrencyDelta{500, 0, 0}));
    EXPECT_EQ(coins.Value().reward, (Grant{1, 0, 500}));
    // Storing friendCountAfter is what uses up the rescues; with the old count of 10 the next
    // claim would meet the same condition again.
    state.friends[1] = coins.Value().friendCountAfter;
    EXPECT_EQ(rules.ClaimFriendReward(state, 1).Error().code, RuleError::NotYet) << "one reward per level";

    // 31 rescues hold two levels of 15: two rewards, then one rescue towards the third.
    for (int level = 0; level < 2; ++level) {
        // The count goes 31, 16, 1: a claim takes 15 and keeps the surplus, and 1 is too few for a
        // third.
        auto dia = rules.ClaimFriendReward(state, 3);
        ASSERT_TRUE(dia.Ok()) << level;
        EXPECT_EQ(dia.Value().delta, (CurrencyDelta{0, 10, 0}));
        state.friends[3] = dia.Value().friendCountAfter;
    }
    EXPECT_EQ(state.friends[3], 1);
    EXPECT_FALSE(rules.ClaimFriendReward(state, 3).Ok());
}

TEST_F(CollectionRulesTest, TreasureCompletesWithAllPiecesOnce) {
    const CollectionRules rules(*tables_);
    CollectionState state;
    state.items = {{201, 4}, {210, 25}};  // 201 needs 5 pieces, 210 needs 20
    EXPECT_EQ(rules.CompleteTreasure(state, 201).Error().code, RuleError::NotYet);
    EXPECT_EQ(rules.CompleteTreasure(state, 202).Error().code, RuleError::NotYet);
    // Id 3 is a costume, so it is bad input, unlike 202, a treasure with no pieces yet.
    EXPECT_EQ(rules.CompleteTreasure(state, 3).Error().code, RuleError::BadInput);
    state.items[201] = 5;
    auto done = rules.CompleteTreasure(state, 201);
    ASSERT_TRUE(done.Ok());
    EXPECT_EQ(done.Value().piecesUsed, 5);
    // Completing uses up the surplus too: all 25 pieces go, though 20 would do.
    EXPECT_EQ(rules.CompleteTreasure(state, 210).Value().piecesUsed, 25);
    state.treasures.insert(201);
    // Nine pieces would cover the 5 needed, so the refusal comes from the treasure already being
    // in the completed set.
    state.items[201] = 9;
    EXPECT_EQ(rules.CompleteTreasure(state, 201).Error().code, RuleError::AlreadyClaimed);
}

}  // namespace
}  // namespace zuli::server
