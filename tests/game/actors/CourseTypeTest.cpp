/*
 * Runs a table of course ids through seven static checks of BaseObj, three for kinds, one for what
 * a dash throws and three for slots. The checks take nothing but the id, so no engine or scene is
 * needed.
 */
#include <gtest/gtest.h>

#include "game/actors/BaseObj.h"

namespace zuli {
namespace {

// Every kind check over the course types, and the routing of a slot id, at the edges of each
// range.
TEST(CourseTypeTest, KindsAndSlotRoutingAtTheEdgesOfEachRange) {
    struct Case {
        int id;
        bool obstacle, missile, coin, thrown, coinSlot, itemSlot, triggerSlot;
    };
    // The rows sit on both sides of each change: 13 is an obstacle and 14 is not, 49 is a coin
    // slot and 50 an item slot. The answers can overlap or differ: 40 is both a coin and a coin
    // slot, while 44 is a slot without being a coin.
    const Case cases[] = {
        {-11, false, false, false, true, false, false, false},
        {-10, false, false, false, true, false, false, false},  // None
        {-9, false, true, false, true, false, false, false},    // MissileFix
        {-8, false, true, false, true, false, false, false},    // MissileAuto
        {-7, false, false, false, false, false, false, false},  // Floor
        {-5, false, false, false, false, false, false, false},  // Goal
        {0, false, false, false, false, false, false, false},
        {1, true, false, false, true, false, false, false},
        {13, true, false, false, true, false, false, false},
        {14, false, false, false, false, false, false, false},
        {39, false, false, false, false, false, false, false},
        {40, false, false, true, false, true, false, false},
        {43, false, false, true, false, true, false, false},
        {44, false, false, false, false, true, false, false},
        {49, false, false, false, false, true, false, false},
        {50, false, false, false, false, false, true, false},
        {90, false, false, false, false, false, true, false},
        {91, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // The id is printed on failure, since every row shares these lines.
        EXPECT_EQ(BaseObj::IsObstacle(c.id), c.obstacle) << c.id;
        EXPECT_EQ(BaseObj::IsMissile(c.id), c.missile) << c.id;
        EXPECT_EQ(BaseObj::IsCoin(c.id), c.coin) << c.id;
        EXPECT_EQ(BaseObj::IsThrownByDash(c.id), c.thrown) << c.id;
        EXPECT_EQ(BaseObj::IsCoinSlot(c.id), c.coinSlot) << c.id;
        EXPECT_EQ(BaseObj::IsItemSlot(c.id), c.itemSlot) << c.id;
        EXPECT_EQ(BaseObj::IsTriggerSlot(c.id), c.triggerSlot) << c.id;
    }
}

}  // namespace
}  // namespace zuli
