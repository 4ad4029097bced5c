/*
 * Steps a MissileRail built from its template through engine frames and checks the warning it
 * gives: yellow and blinking for about two seconds, steady red for about one more, then a
 * hand-over to the owner. The fixture builds the rail, Start begins a warning, and
 * ExpectOneWarning steps until the owner's launch count moves. launchesBefore carries that count
 * from one warning to the next, so the same helper can check a rail that is used again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "game/actors/IActorCourse.h"
#include "game/actors/MissileRail.h"

namespace zuli {
namespace {

// The edges lie 16 units apart, the width that the stretched line is measured against. Sound names
// are kept in call order, so a test can check both which sounds were asked for and how often.
struct PlayingCourse : IActorCourse {
    float GetMoveObject() const override { return 0; }
    float WidthLeft() const override { return -8; }
    float WidthRight() const override { return 8; }
    bool IsGamePlaying() const override { return true; }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    std::vector<std::string> sounds;
};

// Switches the rail off in the callback, so a rail has to be made active again before its next
// warning.
struct CountingOwner : IMissileRailOwner {
    int launches = 0;
    void SetMissileDeleteObj(MissileRail& rail, BaseObj::ObjEnemyType, engine::Vector3, int) override {
        ++launches;
        rail.gameObject().SetActive(false);
    }
};

// The shipped rail template under a rail object, as the spawn director builds it.
class MissileRailBlinkTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50;
    const engine::Color yellow{1, 0.92f, 0.016f, 1}, red{1, 0, 0, 1};

    // Templates are read from the content folder under ZULI_SOURCE_DIR, or under the working
    // directory when that variable is not set.
    MissileRailBlinkTest()
        : assets(std::string(std::getenv("ZULI_SOURCE_DIR") ? std::getenv("ZULI_SOURCE_DIR") : ".") + "/content"),
          controllers(&assets),
          loader(registry, &assets) {
        engine::RegisterEngineComponents(registry, controllers);
    }

    void SetUp() override {
        engine::GameObject& object = engine.CreateGameObject("Rail");
        auto made = loader.Instantiate(engine, "Prefab/Missile/Rail");
        ASSERT_TRUE(made) << made.error();
        // The template instance becomes child 0 of the rail object; the stretch test finds LineObj
        // through that index.
        made.value()->transform().SetParent(&object.transform(), false);
        rail = &object.AddComponent<MissileRail>();
        rail->Course = &course;
    }

    // A failed ASSERT in here leaves this helper but not the calling test. LineColor and
    // MarkerColor read through the two pointers checked here, so call this before them.
    void Start() {
        rail->gameObject().SetActive(true);
        rail->SetMissileFix(nullptr, {8, 1, 0}, 0, &owner);
        ASSERT_NE(rail->FlashObj, nullptr);
        ASSERT_NE(rail->LineObj, nullptr);
    }

    engine::Color LineColor() const { return rail->LineObj->GetComponent<engine::Material>()->color; }
    engine::Color MarkerColor() const { return rail->FlashObj->GetComponent<engine::Material>()->color; }

    // Frames until the hand-over, checking the blink and colours on the way.
    void ExpectOneWarning(const char* what) {
        int shown = 0, hidden = 0, frame = 0;
        // 400 frames are 8 s, well past the 3 s warning, so a hand-over that never comes ends in a
        // failed check and not an endless loop.
        for (; owner.launches == launchesBefore && frame < 400; ++frame) {
            engine.Step(kFrame);
            // The launching frame skips the colour checks and the increment. A launch on step 150
            // leaves frame at 149, and (149 + 1) x 0.02 gives the 3 s expected below.
            if (owner.launches != launchesBefore) break;
            const float t = static_cast<float>(frame + 1) * kFrame;
            // Nothing is checked from 1.96 to 2.04 s, since summed frame times may put the colour
            // change a frame or two to either side of 2 s.
            if (t < 1.96f) {
                ASSERT_EQ(MarkerColor(), yellow) << what << " at " << t;
                ASSERT_EQ(LineColor(), yellow) << what << " at " << t;
                (rail->FlashObj->activeSelf() ? shown : hidden) += 1;
            } else if (t > 2.04f) {
                ASSERT_EQ(MarkerColor(), red) << what << " at " << t;
                ASSERT_EQ(LineColor(), red) << what << " at " << t;
                ASSERT_TRUE(rail->FlashObj->activeSelf()) << what << ": a steady marker at " << t;
            }
        }
        // About 97 frames fall in the yellow part; more than 20 of each kind rules out a marker
        // that stays on or off.
        EXPECT_GT(shown, 20) << what;
        EXPECT_GT(hidden, 20) << what << ": the marker blinks";
        EXPECT_NEAR(static_cast<float>(frame + 1) * kFrame, 3, 2 * kFrame) << what << ": handed over after 3 s";
        launchesBefore = owner.launches;
    }

    engine::Engine engine;
    // Members are built in the order they are declared, so assets and registry must stay above the
    // loaders that are constructed from them.
    engine::FolderAssetSource assets;
    engine::AnimatorControllerLoader controllers;
    engine::ComponentRegistry registry;
    engine::TemplateLoader loader;
    PlayingCourse course;
    CountingOwner owner;
    MissileRail* rail = nullptr;
    int launchesBefore = 0;
};

TEST_F(MissileRailBlinkTest, BlinksYellowForTwoSecondsThenHoldsRedAndReuseStartsYellowAgain) {
    Start();
    EXPECT_EQ(course.sounds, std::vector<std::string>{"Eff_Sound_Missile_Alert"}) << "each warning sounds once, at its start";
    EXPECT_EQ(MarkerColor(), yellow);
    ExpectOneWarning("first use");
    ASSERT_EQ(owner.launches, 1);
    // The marker is still red after the hand-over, so the yellow seen after the second Start comes
    // from the restart itself.
    EXPECT_EQ(MarkerColor(), red);
    Start();
    EXPECT_EQ(MarkerColor(), yellow) << "re-use restarts the colours";
    EXPECT_EQ(LineColor(), yellow);
    ExpectOneWarning("re-use");
    EXPECT_EQ(owner.launches, 2);
    EXPECT_EQ(course.sounds.size(), 2u);
}

TEST_F(MissileRailBlinkTest, PausedTimeHoldsTheWarningAsItIs) {
    Start();
    for (int i = 0; i < 40; ++i) engine.Step(kFrame);
    engine.time().SetTimeScale(0);
    const bool shown = rail->FlashObj->activeSelf();
    // 500 paused frames would be 10 s, enough for three whole warnings if paused time counted.
    for (int i = 0; i < 500; ++i) engine.Step(kFrame);
    EXPECT_EQ(owner.launches, 0);
    EXPECT_EQ(MarkerColor(), yellow);
    EXPECT_EQ(rail->FlashObj->activeSelf(), shown) << "no blink while paused";
    engine.time().SetTimeScale(1);
    int frames = 0;
    while (owner.launches == 0 && frames < 400) {
        engine.Step(kFrame);
        ++frames;
    }
    // 40 frames before the pause and about 110 after it make the usual 150, or 3 s.
    EXPECT_NEAR(static_cast<float>(40 + frames) * kFrame, 3, 2 * kFrame) << "the pause added nothing";
}

TEST_F(MissileRailBlinkTest, ALineNarrowerThanOneIsStretchedAcrossTheScreen) {
    engine::Transform* line = rail->gameObject().transform().GetChild(0).Find("LineObj");
    ASSERT_NE(line, nullptr);
    // The narrow scale is set before Start and no frame is stepped afterwards, so the stretch to
    // 1.25 has to happen while the warning is being started.
    line->SetLocalScale({0.5f, 1, 1});
    Start();
    // 16 units between the edges over a line picture 12.8 wide.
    EXPECT_FLOAT_EQ(line->localScale().x, 16 / 12.8f);
    EXPECT_FLOAT_EQ(line->localScale().y, 1);
}

}  // namespace
}  // namespace zuli
