/*
 * Lets a companion meet the player through real physics contacts and checks what the rescue
 * records: the companion's state, the player's list and the fever charge. The helper adds the
 * player's trigger and a table row, then loads the companion in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "game/actors/FriendObj.h"
#include "tests/game/actors/PlayerFixture.h"

namespace player_test {
namespace {

using namespace zuli;

// A companion touching the real player through a physics contact.
class FriendContactTest : public PlayerTest {
protected:
    FriendObj& FriendOnThePlayer() {
        player->gameObject().AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
        friendsRow row;
        row.id = 12;
        row.res = "Clownfish";
        tables.friendResList.Data.Store(row.id, std::move(row));
        auto& f = engine.CreateGameObject("friend").AddComponent<FriendObj>();
        f.Friends = &tables.friendResList;
        const engine::Vector3 p = player->transform().position();
        // This is 0.604 (1.51 × 0.4) below the player. No Course is set, so the load does not move
        // the companion to the right edge.
        EXPECT_TRUE(f.LoadFriendActor(12, {p.x, p.y - 1.51f * 0.4f, 0}));
        return f;
    }
};

TEST_F(FriendContactTest, ATouchRescuesOnceAndJoinsThePlayersList) {
    FriendObj& f = FriendOnThePlayer();
    Step(3);
    EXPECT_EQ(f.MoveState, FriendMoveState::Add);
    EXPECT_EQ(std::vector<int>(player->ListFriend().begin(), player->ListFriend().end()), (std::vector<int>{12}));
    EXPECT_EQ(links.fever.size(), 1u) << "one rescue charges the gauge once";
    // Still overlapping while it catches up: no second rescue.
    Step(20);
    EXPECT_EQ(player->ListFriend().size(), 1u);
    EXPECT_EQ(links.fever.size(), 1u);
}

TEST_F(FriendContactTest, DuringAFeverDashACompanionFollowsButIsNotCounted) {
    player->SkillAdd(Skill(9, SkillType::Skill_FeverDash, 5, 30));
    ASSERT_TRUE(player->bFeverDashOn());
    // Drops anything the dash itself recorded, so the final check speaks only of the companion.
    links.fever.clear();
    FriendObj& f = FriendOnThePlayer();
    Step(3);
    EXPECT_EQ(f.MoveState, FriendMoveState::Add);
    EXPECT_TRUE(player->ListFriend().empty());
    EXPECT_TRUE(links.fever.empty());
}

}  // namespace
}  // namespace player_test
