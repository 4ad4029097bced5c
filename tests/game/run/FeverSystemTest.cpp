/*
 * Checks the fever gauge from filling to spending to draining. FeverAdd fills it, a full gauge
 * shows the ready look and enables the button, FeverSkill spends it by giving the player a skill,
 * and InUseSkill then drains the bar over the skill's time. The gauge, player, battle and distance
 * come from RunFixture and are shared by the steps of a test, so tests that loop over cases call
 * Initialize again to start each one from an empty gauge.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "tests/game/run/RunFixture.h"

namespace zuli::testing {
namespace {

class FeverSystemTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        fever->Initialize(&player);
    }
};

TEST_F(FeverSystemTest, FillingShowsPercentUntilFull) {
    struct Case {
        std::vector<float> adds;
        float current;
        bool ready;
        const char* text;
    };
    // With a gauge size of 10, per cents are cut off rather than rounded: 9.99 shows 99%. A full
    // gauge stops at 10 whatever was added, and the add that fills it leaves the text alone, so a
    // single 25 still reads 0%.
    const Case cases[] = {
        {{}, 0, false, "0%"},
        {{2.5f}, 2.5f, false, "25%"},
        {{9.99f}, 9.99f, false, "99%"},
        {{5, 5}, 10, true, "50%"},  // the per-cent text keeps its last value when full
        {{5, 5, 3}, 10, true, "50%"},
        {{25}, 10, true, "0%"},
    };
    for (const auto& c : cases) {
        fever->Initialize(&player);
        for (float v : c.adds) fever->FeverAdd(v);
        EXPECT_FLOAT_EQ(fever->FeverCurrent, c.current) << c.text;
        EXPECT_EQ(fever->feverOnShown, c.ready) << c.current;
        EXPECT_EQ(fever->buttonEnabled, c.ready) << c.current;
        EXPECT_EQ(fever->rateText, c.text) << c.current;
    }
}

TEST_F(FeverSystemTest, FeedingAFullGaugeDoesNotRestartTheReadyLook) {
    engine::GameObject& arrow = engine.CreateGameObject("arrow");
    arrow.transform().SetLocalPosition({0, 50, 0});
    fever->FeverArrowObj = &arrow;
    // SetUp has already called Initialize without an arrow, so it is called again now that one is
    // set.
    fever->Initialize(&player);
    fever->FeverAdd(10);
    ASSERT_TRUE(fever->seqArrow->IsActive());
    // Lets the arrow leave its resting height of 50 first; otherwise putting it back there would
    // go unnoticed.
    Frames(9);
    const float bobbed = arrow.transform().localPosition().y;
    EXPECT_GT(bobbed, 50);
    fever->FeverAdd(1);
    EXPECT_EQ(arrow.transform().localPosition().y, bobbed) << "the arrow was not put back";
}

// On a screen twice the design's height the interface is twice as tall: so is the bob.
TEST_F(FeverSystemTest, TheArrowBobsByTheInterfacesVerticalScale) {
    engine.screen() = {1280, 1440};
    engine.CreateGameObject("UIMainRoot").AddComponent<UIMainRoot>();
    // A step of no length gives the new root a frame without moving time on, and the scale is then
    // checked before the arrow depends on it.
    engine.Step(0);
    ASSERT_NE(UIMainRoot::Instance(), nullptr);
    ASSERT_FLOAT_EQ(UIMainRoot::Instance()->ScaleFactor().y, 2);
    engine::GameObject& arrow = engine.CreateGameObject("arrow");
    arrow.transform().SetLocalPosition({0, 50, 0});
    fever->FeverArrowObj = &arrow;
    fever->Initialize(&player);
    fever->FeverAdd(10);
    float highest = 50;
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        highest = std::max(highest, arrow.transform().localPosition().y);
    }
    // The bob is 20 units at scale 1, so 40 here and a peak of 90. Heights are read once per frame
    // and can miss the exact peak, hence the tolerance.
    EXPECT_NEAR(highest, 50 + 20 * 2, 1.5f);
}

TEST_F(FeverSystemTest, PressRules) {
    struct Case {
        const char* name;
        float fill;
        bool dash, slowDown, hasRow;
        bool given;
    };
    // Each refusing row breaks one condition and leaves the others met. A refused press must cost
    // nothing: the gauge keeps its value and, if full, its ready look.
    const Case cases[] = {
        {"full", 10, false, false, true, true},
        {"not full", 9.5f, false, false, true, false},
        {"dashing", 10, true, false, true, false},
        {"time-out slow-down", 10, false, true, true, false},
        {"no fever skill row", 10, false, false, false, false},
    };
    for (const auto& c : cases) {
        // Define row 19 names the fever skill. 999 points at a skill that has no row, so there is
        // nothing to give.
        Tables("define", c.hasRow ? "19,100\n" : "19,999\n");
        fever->Initialize(&player);
        player.skills.clear();
        player.dash = c.dash;
        distance->extraTimeOut_Ing = c.slowDown;
        fever->FeverAdd(c.fill);
        fever->FeverSkill();
        EXPECT_EQ(player.skills, c.given ? std::vector<int>{100} : std::vector<int>{}) << c.name;
        EXPECT_FLOAT_EQ(fever->FeverCurrent, c.given ? 0 : c.fill) << c.name;
        EXPECT_EQ(fever->feverOnShown, !c.given && c.fill == 10) << c.name;
    }
}

TEST_F(FeverSystemTest, TheFeverButtonSpendsAFullGauge) {
    engine::GameObject& ui = engine.CreateGameObject("fever ui");
    // The object stays inactive until the gauge's fields are set, so FeverButton is already in
    // place when it becomes active.
    ui.SetActive(false);
    auto& button = ui.AddComponent<engine::Button>();
    auto& gauge = ui.AddComponent<FeverSystem>();
    gauge.FeverButton = &button;
    gauge.Battle = battle;
    gauge.Distance = distance;
    ui.SetActive(true);
    engine.Step(0);
    gauge.Initialize(&player);
    button.onClick.Invoke();
    EXPECT_TRUE(player.skills.empty()) << "an empty gauge gives nothing";
    gauge.FeverAdd(10);
    button.onClick.Invoke();
    EXPECT_EQ(player.skills, std::vector<int>{100});
    EXPECT_FLOAT_EQ(gauge.FeverCurrent, 0);
}

TEST_F(FeverSystemTest, NoGaugeSizeMeansNoFreeFever) {
    // Define row 20 is the gauge's size. With a size of 0 a plain comparison would call the gauge
    // full at once and hand out the skill for nothing.
    Tables("define", "20,0\n");
    fever->Initialize(&player);
    fever->FeverAdd(5);
    fever->FeverSkill();
    EXPECT_TRUE(player.skills.empty());
    EXPECT_FALSE(fever->feverOnShown);
}

TEST_F(FeverSystemTest, DrainsOverTheFeverTime) {
    for (bool tutorial : {false, true}) {
        battle->TutorialMode = tutorial;
        fever->Initialize(&player);
        fever->FeverAdd(10);
        fever->FeverSkill();
        fever->InUseSkill(1);
        // Half of the one-second fever time. The 31 frames below bring the total to 61, one past
        // the end, so the drain has finished despite small rounding in the frame lengths.
        Frames(30);
        EXPECT_NEAR(fever->fill, 0.5f, 0.02f) << tutorial;
        EXPECT_FALSE(fever->feverOnShown) << tutorial;
        Frames(31);
        EXPECT_EQ(fever->fill, tutorial ? 1 : 0) << tutorial;
        EXPECT_EQ(fever->feverOnShown, tutorial) << "the tutorial's gauge is full again";
        EXPECT_FLOAT_EQ(fever->FeverCurrent, tutorial ? 10 : 0) << tutorial;
    }
}

TEST_F(FeverSystemTest, PausedFramesHoldTheDrain) {
    fever->FeverAdd(10);
    fever->FeverSkill();
    fever->InUseSkill(1);
    engine.time().SetTimeScale(0);
    // Twice the fever time in frames, so a drain that ignored the time scale would be over by now.
    Frames(120);
    EXPECT_FALSE(fever->feverOnShown) << "a paused drain never offers the button";
    engine.time().SetTimeScale(1);
    Frames(61);
    EXPECT_EQ(fever->fill, 0);
}

}  // namespace
}  // namespace zuli::testing
