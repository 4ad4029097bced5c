/*
 * Steps the screen's centre message through its two sequences, the 3-2-1-GO count-in and the Game
 * Over notice, and checks text, visibility and the moment the game starts. Both use the same
 * label, and a new call restarts the sequence from its beginning. The number of missile resets
 * stands for the number of times the game was started.
 */
#include <gtest/gtest.h>

#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

using CountInTest = HudFixture;

TEST_F(CountInTest, CountsInOverTwoSecondsOnGameTimeAndStartsTheGameOnce) {
    GameScreen& s = Screen();
    s.StartMsgStage();
    engine::GameObject& label = s.labelMsg->gameObject();
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(s.labelMsg->text(), "<color=#F3D11E>3</color>");
    Frame();
    EXPECT_GT(label.transform().localScale().x, 1.5f) << "the number pops in from 2.2";
    Seconds(0.5f);
    EXPECT_EQ(s.labelMsg->text(), "<color=#F3D11E>2</color>");
    Seconds(0.5f);
    EXPECT_EQ(s.labelMsg->text(), "<color=#F3D11E>1</color>");

    // A pause holds the count-in.
    engine.time().SetTimeScale(0);
    // Three seconds is longer than the whole count-in, so a sequence running on real time would
    // have finished here.
    Seconds(3);
    EXPECT_EQ(s.labelMsg->text(), "<color=#F3D11E>1</color>");
    EXPECT_EQ(enemies.missileResets, 0);
    engine.time().SetTimeScale(1);

    Seconds(0.5f);
    EXPECT_EQ(s.labelMsg->text(), "<color=#F3461E>GO!!!</color>");
    EXPECT_TRUE(label.activeSelf());
    EXPECT_FALSE(battle->IsGamePlaying());
    Seconds(0.5f);
    Frames(2);
    EXPECT_FALSE(label.activeSelf());
    EXPECT_TRUE(battle->IsGamePlaying());
    EXPECT_EQ(enemies.missileResets, 1) << "StartGame once";
    Seconds(2);
    EXPECT_EQ(enemies.missileResets, 1);
    EXPECT_FLOAT_EQ(label.transform().localScale().x, 1);
}

TEST_F(CountInTest, ACountInStartedAgainReplacesTheFirst) {
    GameScreen& s = Screen();
    s.StartMsgStage();
    Seconds(1.5f);
    s.StartMsgStage();
    EXPECT_EQ(s.labelMsg->text(), "<color=#F3D11E>3</color>");
    // The first sequence had half a second left when it was replaced, so it would have started the
    // game within this second.
    Seconds(1);
    EXPECT_EQ(enemies.missileResets, 0) << "the first sequence is gone";
    Seconds(1.1f);
    EXPECT_EQ(enemies.missileResets, 1);
}

TEST_F(CountInTest, GameOverShowsForFourFifthsOfASecond) {
    GameScreen& s = Screen();
    s.EndMsgStage();
    EXPECT_TRUE(s.labelMsg->gameObject().activeSelf());
    EXPECT_EQ(s.labelMsg->text(), "<color=#F3D11E>Game Over</color>");
    Seconds(0.5f);
    s.EndMsgStage();  // a second call starts it anew
    // It is now 1.1 s since the first call but 0.6 s since the second, so only a restarted 0.8 s
    // timer still shows the label.
    Seconds(0.6f);
    EXPECT_TRUE(s.labelMsg->gameObject().activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(s.labelMsg->gameObject().activeSelf());
}

}  // namespace
}  // namespace zuli::hudtest
