/*
 * Checks what follows when a companion overlaps the player. FriendObj and PlayerObj are both real
 * here, so the touch itself has to start the rescue and no test calls it directly. Each test puts
 * the player in the state it needs, places the companion on it, then steps the engine so that the
 * contact is found. The outcome is read from MoveState, the player's list and the calls kept in
 * links.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // Loads companion 12 at the player's x, 1.51 x 0.4 = 0.604 below its position. Course stays
    // unset, since a load with a course starts at its right edge, far from the player.
    FriendObj& FriendOnThePlayer() {
        player->gameObject().AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
        friendsRow row;
        row.id = 12;
        row.res = "Clownfish";
        tables.friendResList.Data.Store(row.id, std::move(row));
        auto& f = engine.CreateGameObject("friend").AddComponent<FriendObj>();
        f.Friends = &tables.friendResList;
        const engine::Vector3 p = player->transform().position();
        EXPECT_TRUE(f.LoadFriendActor(12, {p.x, p.y - 1.51f * 0.4f, 0}));
        return f;
    }
};

TEST_F(FriendContactTest, ATouchRescuesOnceJoinsThePlayersListAndScores) {
    FriendObj& f = FriendOnThePlayer();
    // Taken before the steps, because a rescued companion moves after the player.
    const engine::Vector3 at = f.transform().position();
    Step(3);
    EXPECT_EQ(f.MoveState, FriendMoveState::Add);
    EXPECT_EQ(std::vector<int>(player->ListFriend().begin(), player->ListFriend().end()), (std::vector<int>{12}));
    EXPECT_EQ(links.fever.size(), 1u) << "one rescue charges the gauge once";
    EXPECT_EQ(links.friendScores, 1) << "the rescue scores";
    EXPECT_EQ(std::count(links.sounds.begin(), links.sounds.end(), "Eff_Sound_Rescue"), 1);
    ASSERT_EQ(links.playedAt.size(), 1u);
    EXPECT_EQ(links.playedAt[0].path, "Prefab/Effect/CoinParty");
    EXPECT_NEAR(links.playedAt[0].at.x, at.x, 0.5f) << "at the companion";
    // Still overlapping while it catches up: no second rescue.
    Step(20);
    EXPECT_EQ(player->ListFriend().size(), 1u);
    EXPECT_EQ(links.fever.size(), 1u);
    EXPECT_EQ(links.friendScores, 1);
}

TEST_F(FriendContactTest, AnEscapingPlayerRescuesNobody) {
    player->PlayerDie();
    FriendObj& f = FriendOnThePlayer();
    Step(3);
    EXPECT_EQ(f.MoveState, FriendMoveState::Move);
    EXPECT_TRUE(player->ListFriend().empty());
    EXPECT_EQ(links.friendScores, 0);
}

TEST_F(FriendContactTest, DuringAFeverDashACompanionFollowsButIsNotCounted) {
    player->SkillAdd(Skill(9, SkillType::Skill_FeverDash, 5, 30));
    ASSERT_TRUE(player->bFeverDashOn());
    // Emptied once the dash is on, so only the rescue could fill it again. The three steps below
    // use 0.06 of the skill's time of 5, so the dash still runs at the touch.
    links.fever.clear();
    FriendObj& f = FriendOnThePlayer();
    Step(3);
    EXPECT_EQ(f.MoveState, FriendMoveState::Add);
    EXPECT_TRUE(player->ListFriend().empty());
    EXPECT_TRUE(links.fever.empty());
    EXPECT_EQ(links.friendScores, 1) << "the rescue still scores";
}

}  // namespace
}  // namespace player_test
