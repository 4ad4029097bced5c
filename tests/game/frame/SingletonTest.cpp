/*
 * Covers the kinds of single instance the game uses: components made on demand under a shared
 * group object, a static UI root where the newest wins, and a plain object without an engine. The
 * component kinds are tied to the running engine and must be forgotten when their object or the
 * engine goes, since the static access outlives both. The last tests cover the helpers for
 * parenting, adding components and tweening.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/frame/utilities/MonoSingleton.h"
#include "game/frame/utilities/MonoStaticUI.h"
#include "game/frame/utilities/ObjectExtensions.h"
#include "game/frame/utilities/Singleton.h"

using namespace zuli;

namespace {

class SoundManagerLike : public MonoSingletonDontDestroyed<SoundManagerLike> {
public:
    int awakes = 0;
    void Awake() override {
        ++awakes;
        // A manager often reaches itself from its own Awake.
        EXPECT_EQ(&Instance(), this);
    }
};

class BattleManagerLike : public MonoSingleton<BattleManagerLike> {};

class RootLike : public MonoStaticUI<RootLike> {};

struct TableManagerLike : Singleton<TableManagerLike> {
    int loads = 0;
};

TEST(SingletonTest, ComponentSingletonIsMadeOnFirstAccessUnderTheGroup) {
    engine::Engine engine;
    EXPECT_FALSE(SoundManagerLike::IsInstanceExists());
    SoundManagerLike& sound = SoundManagerLike::Instance();
    EXPECT_EQ(&SoundManagerLike::Instance(), &sound);
    EXPECT_EQ(sound.awakes, 1);
    EXPECT_EQ(sound.gameObject().name(), "SoundManagerLike");
    ASSERT_NE(sound.transform().parent(), nullptr);
    EXPECT_EQ(sound.transform().parent()->gameObject().name(), "_MonoSingletonGroup");

    engine.LoadScene("Next");  // survives scene loads
    EXPECT_EQ(&SoundManagerLike::Instance(), &sound);
}

TEST(SingletonTest, ExistingComponentIsAdoptedAndADestroyedOneIsReplaced) {
    engine::Engine engine;
    engine::GameObject& placed = engine.CreateGameObject("PlacedInScene");
    auto& existing = placed.AddComponent<BattleManagerLike>();
    // A component already in the scene is taken as the instance instead of creating another, and
    // its object is moved under the group.
    EXPECT_EQ(&BattleManagerLike::Instance(), &existing);
    EXPECT_EQ(placed.transform().parent()->gameObject().name(), "_MonoSingletonGroup");

    engine.Destroy(placed);
    // Destroy takes effect for the singleton at once, with no frame stepped in between.
    EXPECT_FALSE(BattleManagerLike::IsInstanceExists());
    BattleManagerLike& fresh = BattleManagerLike::Instance();
    EXPECT_EQ(fresh.gameObject().name(), "BattleManagerLike");

    // Removing the group takes its children along, and with them their instances.
    MonoSingletonGroup::DestroyImmediate();
    EXPECT_FALSE(BattleManagerLike::IsInstanceExists());
}

TEST(SingletonTest, EngineTeardownForgetsEveryInstance) {
    {
        engine::Engine engine;
        SoundManagerLike::Instance();
    }
    EXPECT_FALSE(SoundManagerLike::IsInstanceExists());
    engine::Engine next;
    // A count of 1 shows a new component: one kept from the first engine would be a dangling
    // reference.
    EXPECT_EQ(SoundManagerLike::Instance().awakes, 1);
}

TEST(SingletonTest, SecondStaticUIDestroysTheFirst) {
    engine::Engine engine;
    // Instance() returns a pointer here and creates nothing, so callers have to expect null.
    EXPECT_EQ(RootLike::Instance(), nullptr);
    engine::GameObject& first = engine.CreateGameObject("Root1");
    first.AddComponent<RootLike>();
    engine::GameObject& second = engine.CreateGameObject("Root2");
    auto& newer = second.AddComponent<RootLike>();
    EXPECT_EQ(RootLike::Instance(), &newer);
    // The whole older object goes, not just its component, which leaves one object in the engine.
    EXPECT_EQ(engine.Find("Root1"), nullptr);
    EXPECT_EQ(engine.objectCount(), 1u);
}

TEST(SingletonTest, PlainSingletonLivesUntilDestroyed) {
    TableManagerLike::Instance().loads = 3;
    EXPECT_EQ(TableManagerLike::Instance().loads, 3);
    // The next access builds a fresh object, so loads is back at 0.
    TableManagerLike::DestroyInstance();
    EXPECT_EQ(TableManagerLike::Instance().loads, 0);
}

TEST(SingletonTest, SetParentResetsTheLocalPoseAndGetOrAddAddsOnce) {
    engine::Engine engine;
    engine::GameObject& parent = engine.CreateGameObject("p");
    engine::GameObject& child = engine.CreateGameObject("c");
    parent.transform().SetLocalPosition({5, 5});
    child.transform().SetLocalPosition({1, 2});
    child.transform().SetLocalScale({3, 3, 3});
    GlobalUtils::SetParent(child, parent);
    EXPECT_EQ(child.transform().localPosition(), engine::Vector3::Zero());
    EXPECT_EQ(child.transform().localScale(), engine::Vector3::One());
    // With its local position cleared the child sits exactly on its parent, at (5, 5) in the
    // world.
    EXPECT_EQ(child.transform().position(), engine::Vector3(5, 5));

    auto& a = ObjectExtensions::GetOrAddComponent<RootLike>(child);
    EXPECT_EQ(&ObjectExtensions::GetOrAddComponent<RootLike>(child), &a);
}

TEST(SingletonTest, CustomTweenValueStepsOnUnscaledTime) {
    struct Cases {
        float duration;
        std::vector<float> expected;
    };
    // With 0.1 s frames over 0.25 s the values are 10 * 0.1 / 0.25 = 4, then 8; the next would be
    // 12 and is held at 10.
    const Cases cases[] = {
        {0.01f, {0, 10}},             // shorter than a frame: from, then to
        {0.25f, {0, 4, 8, 10}},       // 0.1 s frames
    };
    for (const auto& c : cases) {
        engine::Engine engine;
        engine.time().SetTimeScale(0);  // unscaled: pause does not hold it
        engine.Step(0.1f);
        std::vector<float> seen;
        GlobalUtils& utils = GlobalUtils::Instance();
        utils.StartRoutine(GlobalUtils::CustomTweenValue([&](float v) { seen.push_back(v); }, c.duration, 0, 10));
        // More steps than either tween needs, so the size check also proves that no value is sent
        // after the end.
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        ASSERT_EQ(seen.size(), c.expected.size()) << c.duration;
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.expected[i], 1e-4) << c.duration;
    }
}

}  // namespace
