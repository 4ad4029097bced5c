/*
 * Drives FriendObj through its life without a real player or run: load, drift, rescue, follow,
 * swim away, release and reuse. SwimCourse and FakeCrowd stand in for the run, and the companions
 * hold pointers to them, so a test steers a companion by changing their fields between calls.
 * Rescues are made by calling SetPlayerObj directly instead of through a contact. Time passes only
 * in Frames, at 50 frames to the second.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/actors/FriendObj.h"
#include "game/actors/IActorCourse.h"
#include "game/data/friendsList.h"

namespace zuli {
namespace {

// The edges at -8 and 8 are where a companion enters on the right and is released on the left. At
// speed 10 the 16 units between them take 1.6 seconds at the full rate.
struct SwimCourse : IActorCourse {
    float speed = 10;
    float GetMoveObject() const override { return speed; }
    float WidthLeft() const override { return -8; }
    float WidthRight() const override { return 8; }
    bool IsGamePlaying() const override { return true; }
};

// The offsets are read when a companion is rescued, so a change to x or y reaches only later
// rescues.
struct FakeCrowd : IFriendCrowd {
    float x = -2, y = 1;
    int followers = 1;
    bool tutorial = false;
    float GetFollowOffsetX() override { return x; }
    float GetFollowOffsetY() override { return y; }
    int FollowerCount() const override { return followers; }
    bool IsTutorial() const override { return tutorial; }
};

class FriendMoveTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50;

    // Gives the table its one row, id 3. A failed ASSERT here keeps the test body from running on
    // an empty table.
    void SetUp() override { ASSERT_TRUE(friends.SetRow("3,Friend_03\n").IsOk()); }

    // Course, Crowd and Friends are set before the load, which looks up the row and places the
    // companion by the course. The x of pos therefore has no effect on where it starts; only the
    // height matters to these tests.
    FriendObj& NewFriend(engine::Vector3 pos = {0, 2, 0}) {
        auto& f = engine.CreateGameObject("friend").AddComponent<FriendObj>();
        f.Course = &course;
        f.Crowd = &crowd;
        f.Friends = &friends;
        EXPECT_TRUE(f.LoadFriendActor(3, pos));
        return f;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    engine::Engine engine;
    SwimCourse course;
    FakeCrowd crowd;
    friendsList friends;
    // Initialised from engine, so it has to stay declared after it. It is a bare object whose
    // transform is all a follower needs.
    engine::GameObject& player = engine.CreateGameObject("player");
};

// The given x of 0 gives way to the right edge at 8, and the given height 3 with z 1 ends as
// height 2. An id that is not in the table makes the load return false and leaves the companion
// Idle.
TEST_F(FriendMoveTest, LoadPlacesAtRightEdgeInBubble) {
    FriendObj& f = NewFriend({0, 3, 1});
    EXPECT_EQ(f.State, FriendAnimatorState::Bubble1);
    EXPECT_EQ(f.MoveState, FriendMoveState::Move);
    EXPECT_FLOAT_EQ(f.transform().position().x, 8);
    EXPECT_FLOAT_EQ(f.transform().position().y, 2);
    auto* shape = f.gameObject().GetComponent<engine::CapsuleCollider2D>();
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->enabled());

    auto& bad = engine.CreateGameObject("unknown").AddComponent<FriendObj>();
    bad.Friends = &friends;
    EXPECT_FALSE(bad.LoadFriendActor(99, {0, 0, 0}));
    EXPECT_EQ(bad.MoveState, FriendMoveState::Idle);
}

TEST_F(FriendMoveTest, UnrescuedDriftsLeftAndLeavesAtEdge) {
    struct Case {
        const char* name;
        bool tutorial;
        float rate;
    };
    // After one second the companion stands at 8 - 10 x 0.2 = 6 in a run and at 8 - 10 x 1 = -2 in
    // the tutorial.
    const Case cases[] = {{"run drifts at a fifth", false, 0.2f}, {"tutorial drifts at full speed", true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crowd.tutorial = c.tutorial;
        FriendObj& f = NewFriend();
        Frames(50);
        EXPECT_NEAR(f.transform().position().x, 8 - course.speed * c.rate, 0.05f);
        // The bob keeps it within a unit of its base height.
        EXPECT_NEAR(f.transform().position().y, 2, 1.001f);
        // Twenty more seconds are ample: even at 2 units a second the whole width takes 8.
        Frames(50 * 20);
        EXPECT_EQ(f.State, FriendAnimatorState::Die);
        EXPECT_FALSE(f.gameObject().activeSelf());
    }
}

// The place is taken once, at the rescue. With the player at x -3 and an offset of -2 the
// companion settles at -6, because it also keeps a gap of 1 behind the player. Its height is the
// player's plus the offset: 1 at first, then 5 once the player has moved to 4.
TEST_F(FriendMoveTest, RescueOnceThenFollowsItsPlace) {
    FriendObj& f = NewFriend();
    player.transform().SetPosition({-3, 0, 0});
    f.SetPlayerObj(player.transform());
    EXPECT_EQ(f.MoveState, FriendMoveState::Add);
    EXPECT_EQ(f.State, FriendAnimatorState::MoveF);
    EXPECT_FALSE(f.gameObject().GetComponent<engine::CapsuleCollider2D>()->enabled());
    EXPECT_GE(f._followSpeed, 1);
    EXPECT_LE(f._followSpeed, 3);
    EXPECT_FLOAT_EQ(f._offsetX, -2);
    EXPECT_FLOAT_EQ(f._offsetY, 1);

    // A second touch takes no new place.
    crowd.x = -5;
    // crowd.x was changed just before, so taking a place again would show as -5.
    f.SetPlayerObj(player.transform());
    EXPECT_FLOAT_EQ(f._offsetX, -2);

    Frames(50 * 10);
    EXPECT_NEAR(f.transform().position().x, -3 - 1 - 2, 0.01f);
    EXPECT_NEAR(f.transform().position().y, 0 + 1, 0.01f);
    player.transform().SetPosition({-3, 4, 0});
    Frames(50 * 10);
    EXPECT_NEAR(f.transform().position().y, 5, 0.01f);
    EXPECT_EQ(f.MoveState, FriendMoveState::Add);
}

// Once both have settled, the player's position and the common gap cancel out, leaving the
// difference of the offsets: -4 - (-2) = -2 across and 3 - 1 = 2 up.
TEST_F(FriendMoveTest, TwoRescuesTakeTheirOwnPlaceAndSpeed) {
    FriendObj& a = NewFriend();
    FriendObj& b = NewFriend();
    a.SetPlayerObj(player.transform());
    crowd.x = -4;
    crowd.y = 3;
    b.SetPlayerObj(player.transform());
    EXPECT_NE(a._followSpeed, b._followSpeed);
    EXPECT_FLOAT_EQ(b._offsetX, -4);
    EXPECT_FLOAT_EQ(b._offsetY, 3);
    Frames(50 * 10);
    EXPECT_NEAR(b.transform().position().x - a.transform().position().x, -2, 0.01f);
    EXPECT_NEAR(b.transform().position().y - a.transform().position().y, 2, 0.01f);
}

// One follower over the limit is still rescued but turns to leaving. It must be in play after 4
// seconds and released by 6, so the test leaves the exact moment open between the two.
TEST_F(FriendMoveTest, SixteenthFollowerSwimsAwayAndIsReleased) {
    crowd.followers = FriendObj::kMaxFollowers + 1;
    FriendObj& f = NewFriend();
    f.SetPlayerObj(player.transform());
    EXPECT_TRUE(f.IsLeaving());
    Frames(50 * 4);
    EXPECT_NE(f.State, FriendAnimatorState::Die);
    Frames(50 * 2);
    EXPECT_EQ(f.State, FriendAnimatorState::Die);
    EXPECT_FALSE(f.gameObject().activeSelf());
}

// The swim away is cut short after one second and the same component is loaded again. The 6
// seconds that follow run past the moment the first release was due, so a countdown left over from
// the earlier life would switch the companion off here. The course speed of 0 makes any leftover
// movement show in x.
TEST_F(FriendMoveTest, ACompanionReusedDuringASwimAwayStaysInPlay) {
    crowd.followers = FriendObj::kMaxFollowers + 1;
    FriendObj& f = NewFriend();
    f.SetPlayerObj(player.transform());
    Frames(50);
    f.RunDestroy();
    crowd.followers = 1;
    course.speed = 0;
    ASSERT_TRUE(f.LoadFriendActor(3, {0, 2, 0}));
    Frames(50 * 6);
    EXPECT_EQ(f.MoveState, FriendMoveState::Move);
    EXPECT_TRUE(f.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(f.transform().position().x, 8) << "nothing moves it but the course";
}

TEST_F(FriendMoveTest, RunDestroyReleasesAFollower) {
    FriendObj& f = NewFriend();
    f.SetPlayerObj(player.transform());
    f.RunDestroy();
    EXPECT_EQ(f.State, FriendAnimatorState::Die);
    EXPECT_EQ(f.MoveState, FriendMoveState::Idle);
    EXPECT_FALSE(f.gameObject().activeSelf());
    // Reused by a later load.
    EXPECT_TRUE(f.LoadFriendActor(3, {0, 2, 0}));
    EXPECT_EQ(f.MoveState, FriendMoveState::Move);
}

}  // namespace
}  // namespace zuli
