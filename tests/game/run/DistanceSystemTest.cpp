/*
 * Checks the run's clock: the alerts for time running out, the time display, the progress bar and
 * the slow-down after expiry. UpdateMove takes the current distance and the time step, counts the
 * clock down and then refreshes what is shown. Many tests set the clock by hand and call it
 * directly, and ResetRemainingList must then rebuild the alerts to match. The later tests run
 * whole frames through the battle manager, because expiry also changes the course speed and
 * finally ends the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/run/RunFixture.h"

namespace zuli::testing {
namespace {

using DistanceSystemTest = RunFixture;

// Only the first remainAlertCount entries are still waiting to be shown, so the rest of the list
// is left out.
std::vector<int> Alerts(const DistanceSystem& d) {
    return {d.remainAlertList.begin(), d.remainAlertList.begin() + d.remainAlertCount};
}

TEST_F(DistanceSystemTest, AlertsArmedBelowTheStartingClock) {
    struct Case {
        float costumeAdd;  // on top of the table's 60 s
        std::vector<int> alerts;
    };
    // An alert is armed when it lies strictly below the starting clock. With -56 the clock starts
    // at 4 s, so 3, 2 and 1 are armed and 4 is not. At 20.5 s the 20 s alert is armed again.
    const Case cases[] = {
        {0, {20, 10, 5, 4, 3, 2, 1}},
        {-40, {10, 5, 4, 3, 2, 1}},  // exactly 20 s: the 20 s alert is not armed
        {-39.5f, {20, 10, 5, 4, 3, 2, 1}},
        {-56, {3, 2, 1}},
        {-60, {}},
    };
    for (const auto& c : cases) {
        distance->fCostumeAddTime = c.costumeAdd;
        distance->ReSet();
        EXPECT_EQ(distance->LifeTime(), 60 + c.costumeAdd);
        EXPECT_EQ(Alerts(*distance), c.alerts) << c.costumeAdd;
    }
}

// Each alert shows on the first frame with fewer than a + 1 seconds left.
TEST_F(DistanceSystemTest, AlertsShowAsTheClockRunsDown) {
    distance->ReSet();
    std::vector<std::pair<std::string, float>> shown;
    // The count is a guard against a clock that does not run down. At a quarter second per step,
    // 60 s need 240 steps.
    for (int i = 0; i < 60 * 4 * 60 && distance->LifeTime() > 0; ++i) {
        const size_t before = screen.labels.size();
        distance->UpdateMove(0, 0.25f);
        if (screen.labels.size() > before) shown.emplace_back(screen.labels.back(), distance->LifeTime());
    }
    // At 21 s the 20 s alert still waits, and at 20.75 s it shows. Quarter seconds are exact in
    // binary, so the times can be compared for equality.
    const std::vector<std::pair<std::string, float>> expected = {
        {"20 s left", 20.75f}, {"10 s left", 10.75f}, {"5 s left", 5.75f}, {"4 s left", 4.75f},
        {"3 s left", 3.75f},   {"2 s left", 2.75f},   {"1 s left", 1.75f},
    };
    ASSERT_GE(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shown[i], expected[i]) << i;
    EXPECT_EQ(screen.flashes, 5) << "the screen flashes for 5 s and below";
    EXPECT_EQ(std::count(screen.sounds.begin(), screen.sounds.end(), "UI_Menu_Gameover_Count"), 7);
}

TEST_F(DistanceSystemTest, HitPastSeveralAlertsShowsThemOnePerFrame) {
    distance->ReSet();
    distance->fLifeTime = 12.5f;
    // The clock was set by hand, so the list is rebuilt for it. At 12.5 s the 20 s alert drops out
    // and 10 is the next one due.
    distance->ResetRemainingList();
    distance->UpdateMove(0, kFrame);
    EXPECT_TRUE(screen.labels.empty());
    distance->AddLifeTime(-8);  // a hit: 12.5 s down to 4.5 s
    std::vector<std::string> perFrame;
    for (int i = 0; i < 4; ++i) {
        const size_t before = screen.labels.size();
        distance->UpdateMove(0, kFrame);
        perFrame.push_back(screen.labels.size() > before ? screen.labels.back() : "");
    }
    // At about 4.5 s the alerts for 10, 5 and 4 are all due and take one frame each. The 3 s alert
    // waits until less than 4 s are left, so the fourth frame stays empty.
    EXPECT_EQ(perFrame, (std::vector<std::string>{"10 s left", "5 s left", "4 s left", ""}));
}

TEST_F(DistanceSystemTest, DisplayWholeSecondsThenTwoDecimalsBlinking) {
    distance->ReSet();
    struct Case {
        float lifeTime;
        const char* text;
        bool red;
    };
    const Case cases[] = {{7.99f, "7", false}, {5.5f, "5", false}, {4.56f, "4.56", true}, {0.5f, "0.50", true}};
    for (const auto& c : cases) {
        distance->fLifeTime = c.lifeTime;
        distance->bShow = true;
        distance->CurrentTime = 0;
        // A step of zero refreshes the display without moving the clock or the blinking, so the
        // text belongs to exactly the time set above.
        distance->UpdateMove(0, 0);
        EXPECT_EQ(distance->timeTextValue, c.text) << c.lifeTime;
        EXPECT_EQ(distance->timeTextRed, c.red) << c.lifeTime;
    }
    // Below 5 s the display turns over every 0.2 s.
    distance->fLifeTime = 4;
    distance->CurrentTime = 0;
    distance->bShow = true;
    std::vector<bool> shown;
    for (int i = 0; i < 6; ++i) {
        distance->UpdateMove(0, 0.125f);
        shown.push_back(distance->timeTextShown);
    }
    // The blink timer reaches 0.125 and then 0.25, which passes 0.2, so the display flips and the
    // timer starts again from zero. That makes a flip on every second step.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, true, false}));
}

TEST_F(DistanceSystemTest, GoalTimeReArmsAlertsAndContinueDoesNot) {
    distance->ReSet();
    distance->fLifeTime = 3.5f;
    distance->ResetRemainingList();
    for (int i = 0; i < 3; ++i) distance->UpdateMove(0, kFrame);
    const size_t after = screen.labels.size();
    // Added time leaves the alerts as they are: at 3.5 s the 3 s alert has been shown, so 2 and 1
    // remain. A goal builds the list anew.
    distance->AddLifeTime(15);  // a paid continue
    EXPECT_EQ(Alerts(*distance), (std::vector<int>{2, 1}));
    distance->SetTime(20);  // a goal
    EXPECT_EQ(Alerts(*distance), (std::vector<int>{20, 10, 5, 4, 3, 2, 1}));
    EXPECT_EQ(screen.labels.size(), after);
}

TEST_F(DistanceSystemTest, ProgressBarLightHiddenAtTheEnds) {
    distance->LineBasePos = {10, 4};
    distance->LineWidth = 200;
    distance->SetMove(100, 200);
    struct Case {
        float dis;
        bool light;
        float x;
    };
    // The light sits at the base position plus the part covered times the width. At 125 of 100 to
    // 200 that is 10 + 0.25 x 200 = 60. At either end, and past the goal, it is hidden.
    const Case cases[] = {{100, false, 0}, {125, true, 60}, {199, true, 208}, {200, false, 0}, {260, false, 0}};
    distance->fLifeTime = 1000;
    for (const auto& c : cases) {
        distance->UpdateMove(c.dis, 0);
        EXPECT_EQ(distance->lightShown, c.light) << c.dis;
        if (c.light) {
            EXPECT_FLOAT_EQ(distance->lightPos.x, c.x) << c.dis;
        }
    }
    distance->SetMove(0, 0);
    distance->UpdateMove(5, 0);
    EXPECT_EQ(distance->barFill, 0) << "a level of no length never divides by zero";
}

// Running out slows the course to a stop over two seconds; only then does the player escape.
TEST_F(DistanceSystemTest, TimeOutSlowsDownThenEndsTheRun) {
    StartRun();
    distance->fLifeTime = 0.1f;
    // Seven frames are 0.117 s, enough to use up the 0.1 s left and begin the slow-down.
    Frames(7);
    EXPECT_TRUE(distance->extraTimeOut_Ing);
    EXPECT_EQ(std::count(screen.labels.begin(), screen.labels.end(), "text_timeout"), 1);
    // One second into the two-second slow-down the factor stands near one half, and the run must
    // still be going.
    Frames(60);
    EXPECT_NEAR(battle->ExtraTimeFactor, 0.5f, 0.05f);
    EXPECT_EQ(player.dieCalls, 0);
    const float at = battle->fCurrentDistance;
    // Together with the frames before, this passes the two seconds, so the course has stopped and
    // the player has escaped.
    Frames(63);
    EXPECT_EQ(battle->ExtraTimeFactor, 0);
    EXPECT_EQ(player.dieCalls, 1);
    EXPECT_EQ(player.reviveCnt, 2) << "a time-out still offers the continues";
    // The bound is what one second at a steady half speed would cover. The course goes on slowing
    // from there, so it must cover less.
    EXPECT_LT(battle->fCurrentDistance - at, 2.0f * 1.0f * 0.5f);
    Frames(30);
    EXPECT_EQ(player.dieCalls, 1) << "frames stop once the player escapes";
    EXPECT_EQ(std::count(screen.labels.begin(), screen.labels.end(), "text_timeout"), 1);
    EXPECT_EQ(distance->timeTextValue, "0");
    EXPECT_TRUE(distance->timeTextRed);
}

TEST_F(DistanceSystemTest, TimeGainedDuringSlowDownRestoresFullSpeed) {
    StartRun();
    distance->fLifeTime = 0.05f;
    // The clock runs out after a few frames, and the rest of the second is spent slowing down.
    Frames(60);
    ASSERT_TRUE(distance->extraTimeOut_Ing);
    ASSERT_LT(battle->ExtraTimeFactor, 0.9f);
    distance->AddLifeTime(5);  // a time item
    Frames(1);
    EXPECT_FALSE(distance->extraTimeOut_Ing);
    EXPECT_FALSE(distance->extraTimeOut_Complete);
    EXPECT_EQ(battle->ExtraTimeFactor, 1);
    // Two and a half seconds, longer than the whole slow-down, so a tween still running would have
    // pulled the factor to zero. The five seconds gained outlast the wait.
    Frames(150);
    EXPECT_EQ(battle->ExtraTimeFactor, 1) << "the slow-down tween is gone";
    EXPECT_EQ(player.dieCalls, 0);
}

// An expired clock given time by a continue runs on at full speed.
TEST_F(DistanceSystemTest, ContinueAfterExpiryRunsOnAtFullSpeed) {
    StartRun();
    distance->fLifeTime = 0.01f;
    // Over three seconds, enough for the clock to expire and the slow-down to finish.
    Frames(200);
    ASSERT_EQ(player.dieCalls, 1);
    distance->AddLifeTime(15);
    // Frames stop once the player escapes, so the test clears that state by hand. The next frames
    // must then drop the finished slow-down by themselves.
    player.available = true;
    player.escape = false;
    Frames(2);
    EXPECT_EQ(battle->ExtraTimeFactor, 1);
    EXPECT_FALSE(distance->extraTimeOut_Complete);
    EXPECT_GT(battle->GetMoveObject(), 0);
}

}  // namespace
}  // namespace zuli::testing

namespace zuli::testing {
namespace {

TEST_F(DistanceSystemTest, DrivesTheClockLabelAndTheBar) {
    engine::GameObject& label = engine.CreateGameObject("time");
    engine::Text& text = label.AddComponent<engine::Text>();
    engine::Image& bar = engine.CreateGameObject("bar").AddComponent<engine::Image>();
    // Attaches real widgets, so the test checks what reaches the label and the bar and not just
    // the values kept in the system.
    distance->TimeText = &text;
    distance->FeverBar = &bar;
    distance->ReSet();
    EXPECT_EQ(text.text(), "60");
    EXPECT_EQ(text.color().g, 1);
    distance->SetMove(0, 10);
    distance->UpdateMove(2.5f, 0.5f);
    EXPECT_EQ(text.text(), "59");
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.25f);
    distance->fLifeTime = 4.3f;
    // The step of 0.05 takes the blink timer from 0.19 to 0.24, past 0.2, so the label turns off
    // in this update. It also brings the clock from 4.3 s to 4.25 s.
    distance->CurrentTime = 0.19f;
    distance->UpdateMove(2.5f, 0.05f);
    EXPECT_FALSE(text.enabled()) << "blinking hides the label";
    EXPECT_TRUE(label.activeSelf()) << "but keeps its object";
    distance->AddLifeTime(1);
    EXPECT_TRUE(text.enabled());
    // The clock is now 4.25 + 1 = 5.25 s. AddLifeTime writes the label itself with two decimals,
    // where UpdateMove would show whole seconds above 5 s.
    EXPECT_EQ(text.text(), "5.25") << "added time shows as a plain number";
}

}  // namespace
}  // namespace zuli::testing
