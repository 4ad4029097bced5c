/*
 * Steps the engine frame by frame to follow a boss through its act: it comes in from the right,
 * stops to attack in the middle, rushes off to the left and is destroyed. LoadActor comes before
 * the frames, as it sets the start position and the Move state they work on. The end of the act is
 * seen through two fixture members, a counter raised by the boss's callback and a flag set by a
 * probe component. A separate test covers the spin of Rotate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "game/actors/BossMove.h"
#include "game/actors/BossObj.h"
#include "game/actors/RegisterPlayerComponents.h"
#include "game/actors/Rotate.h"

namespace zuli {
namespace {

using State = BossObj::BossState;

// Tells when its object is destroyed.
struct DestroyProbe : engine::Component {
    // Must be set before the object dies, as OnDestroy writes through it without a check.
    bool* destroyed = nullptr;
    void OnDestroy() override { *destroyed = true; }
};

class BossTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50;

    // Content is looked for under ZULI_SOURCE_DIR, or else the working directory. The variable is
    // tested first because a std::string cannot be built from a null pointer. assets is declared
    // ahead of controllers and loader, which take its address.
    BossTest()
        : assets(std::string(std::getenv("ZULI_SOURCE_DIR") ? std::getenv("ZULI_SOURCE_DIR") : ".") + "/content"),
          controllers(&assets),
          loader(registry, &assets) {
        engine::RegisterEngineComponents(registry, controllers);
        RegisterPlayerComponents(registry);
    }

    // A boss of its own making, without an animator, with the act's callback counted.
    BossObj& MakeBoss(engine::GameObject& object) {
        // Keeps a boss that the template already put there and adds one only to a bare object, so
        // the callback goes to the boss that is really running.
        auto& boss = object.GetComponent<BossObj>() ? *object.GetComponent<BossObj>() : object.AddComponent<BossObj>();
        object.AddComponent<DestroyProbe>().destroyed = &destroyed;
        boss.SetAction([this] { ++calls; });
        return boss;
    }

    engine::Engine engine;
    engine::FolderAssetSource assets;
    engine::AnimatorControllerLoader controllers;
    engine::ComponentRegistry registry;
    engine::TemplateLoader loader;
    int calls = 0;
    bool destroyed = false;
};

TEST_F(BossTest, TheShippedBossSweepsInAttacksInTheMiddleRushesOffAndReportsOnce) {
    auto made = loader.Instantiate(engine, "Prefab/Character/Boss");
    ASSERT_TRUE(made) << made.error();
    BossObj& boss = MakeBoss(*made.value());
    auto* animator = boss.gameObject().GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    boss.LoadActor();
    EXPECT_EQ(boss.State, State::Move);
    EXPECT_FLOAT_EQ(boss.transform().position().x, 18);
    EXPECT_FLOAT_EQ(boss.transform().position().y, -1.2f);

    engine.Step(kFrame);
    EXPECT_NEAR(boss.transform().position().x, 18 - 42 * kFrame, 1e-4) << "42 units a second before the attack";
    int frames = 1;
    // At 0.84 a frame the boss needs 22 frames to get from 18 past 0, stopping near -0.48. The cap
    // of 100 keeps a boss that never attacks from hanging the test.
    while (boss.State != State::Attack && frames < 100) {
        engine.Step(kFrame);
        ++frames;
    }
    ASSERT_EQ(boss.State, State::Attack);
    const float attackX = boss.transform().position().x;
    EXPECT_LT(attackX, 0);
    EXPECT_GT(attackX, -42 * kFrame);
    EXPECT_TRUE(boss.IsShowMove());
    EXPECT_FALSE(boss.IsMove());
    // The animator gets one more frame to enter the state that goes with the boss's change.
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_FLOAT_EQ(boss.transform().position().x, attackX) << "still while it attacks";

    while (boss.State == State::Attack && frames < 300) {
        engine.Step(kFrame);
        ++frames;
    }
    ASSERT_EQ(boss.State, State::Move) << "back to moving once the attack has played";
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Measured a frame after the return to Move, so the next step is a whole one at the new speed,
    // 0.6 a frame.
    const float x0 = boss.transform().position().x;
    engine.Step(kFrame);
    EXPECT_NEAR(boss.transform().position().x, x0 - 30 * kFrame, 1e-4) << "30 units a second after it";
    EXPECT_EQ(calls, 0);

    // Stops as soon as the probe reports, because boss and animator refer to a dead object from
    // then on. The steps after it look only at the counter.
    for (int i = 0; i < 200 && !destroyed; ++i) engine.Step(kFrame);
    EXPECT_TRUE(destroyed) << "off to the left and gone";
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 20; ++i) engine.Step(kFrame);
    EXPECT_EQ(calls, 1) << "exactly once";
}

TEST_F(BossTest, AnEndNotBelowTheAttackEndsTheActOnTheFirstFrameAfterTheAttack) {
    // Each of these ends is at or right of 0, and the attack happens just left of 0, so the boss
    // is already past its end when it moves again.
    for (const float endX : {0.0f, 5.0f, 18.0f}) {
        // Both belong to the fixture and still hold the previous round's result.
        calls = 0;
        destroyed = false;
        engine::GameObject& object = engine.CreateGameObject("Boss_01");
        BossObj& boss = MakeBoss(object);
        boss.BossEndPos = {endX, -1.2f};
        boss.LoadActor();
        while (boss.State != State::Attack && !destroyed) engine.Step(kFrame);
        ASSERT_EQ(boss.State, State::Attack) << endX;
        // Without an animation the attack ends at its first look, 0.1 s on.
        while (boss.State == State::Attack) engine.Step(kFrame);
        EXPECT_EQ(calls, 0) << endX;
        engine.Step(kFrame);
        EXPECT_EQ(calls, 1) << endX;
        EXPECT_TRUE(destroyed) << endX;
        engine.Step(kFrame);
        EXPECT_EQ(calls, 1) << endX;
    }
}

TEST_F(BossTest, RunDestroyCallsTheCallbackOnceAndWorksWithoutOne) {
    engine::GameObject& object = engine.CreateGameObject("Boss_01");
    BossObj& boss = MakeBoss(object);
    boss.LoadActor();
    boss.RunDestroy();
    // A second call must not report again. The callback and the End state are checked straight
    // after the calls, the destruction only after a further step.
    boss.RunDestroy();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(boss.State, State::End);
    engine.Step(kFrame);
    EXPECT_TRUE(destroyed);

    auto& bare = engine.CreateGameObject("Boss_02").AddComponent<BossObj>();
    bare.LoadActor();
    // This boss was given no callback, so RunDestroy has to do without. The count stays at the 1
    // left by the first boss.
    bare.RunDestroy();
    engine.Step(kFrame);
    EXPECT_EQ(calls, 1);
}

TEST(RotateTest, SpinsAHundredDegreesASecondAboutTheVerticalAxis) {
    engine::Engine engine;
    engine::GameObject& object = engine.CreateGameObject("shell");
    object.transform().SetLocalScale({2, 1, 1});
    auto& spin = object.AddComponent<Rotate>();
    engine.Step(0);
    // 45 steps of 0.02 s are 0.9 s, which at 100 degrees a second makes 90 degrees. The expected
    // widths match 2 x cos(angle): 0 at 90 and -2 at 180, where the minus sign mirrors the
    // picture.
    for (int i = 0; i < 45; ++i) engine.Step(0.02f);
    EXPECT_NEAR(spin.angle.y, 90, 1e-3);
    EXPECT_NEAR(object.transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(object.transform().localScale().x, 0, 1e-3) << "edge on at 90 degrees";
    for (int i = 0; i < 45; ++i) engine.Step(0.02f);
    EXPECT_NEAR(object.transform().localScale().x, -2, 1e-3) << "its back at 180";
}

}  // namespace
}  // namespace zuli
