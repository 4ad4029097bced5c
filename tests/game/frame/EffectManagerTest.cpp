/*
 * Checks that effects played through EffectManager go back to the InstanceManager pool after the
 * right stretch of game time. The fixture registers template objects by path and gives the pool a
 * loader that looks them up there; a test plays an effect, then steps the engine until the pool no
 * longer counts the copy as handed out. The cases cover three ways an effect gets its length,
 * reuse of a copy, a stopped clock and an unknown path.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/widgets/EffectManager.h"
#include "game/frame/utilities/InstanceManager.h"

namespace zuli {
namespace {

using engine::GameObject;

class EffectManagerTest : public ::testing::Test {
protected:
    EffectManagerTest() {
        holder = &engine.CreateGameObject("Templates");
        holder->SetActive(false);
        auto& sparks = Make("Prefab/Effect/Sparks").AddComponent<engine::ParticleSystem>();
        sparks.duration = 1;
        sparks.startDelay = 0.5f;
        sparks.startLifetime = {1, 2};
        sparks.loop = false;
        Make("Prefab/Effect/Plain");
        Make("Prefab/Effect/Forced").AddComponent<EffectManagerManaged>().ForcedLength = 2;
        InstanceManager::Instance().SetResourceLoader([this](std::string_view path) -> GameObject* {
            auto it = templates.find(std::string(path));
            return it == templates.end() ? nullptr : it->second;
        });
    }
    // This body runs before the members are destroyed, so the manager goes while the engine still
    // exists.
    ~EffectManagerTest() override { EffectManager::DestroyInstance(); }

    GameObject& Make(const std::string& path) {
        GameObject& t = engine.CreateGameObject(path, holder);
        templates[path] = &t;
        return t;
    }

    // Seconds of game time until the effect is back in the pool.
    float SecondsUntilReturned(GameObject& effect) {
        // 2000 steps of 0.01 s cover 20 s, twice the longest length expected here; the -1 for a
        // timeout is outside every tolerance and fails the comparison.
        for (int frame = 1; frame <= 2000; ++frame) {
            engine.Step(0.01f);
            if (!InstanceManager::Instance().IsHandedOut(effect)) return frame * 0.01f;
        }
        return -1;
    }

    engine::Engine engine;
    GameObject* holder = nullptr;
    std::map<std::string, GameObject*> templates;
};

TEST_F(EffectManagerTest, EffectsGoBackAfterTheirLength) {
    struct Case {
        const char* path;
        float seconds;
    };
    const Case cases[] = {
        {"Prefab/Effect/Sparks", 3.5f},  // delay 0.5 + duration 1 + longest lifetime 2
        {"Prefab/Effect/Plain", 10.0f},
        {"Prefab/Effect/Forced", 2.0f},
    };
    for (const Case& c : cases) {
        GameObject* effect = EffectManager::Instance().PlayEffect(c.path, engine::Vector3{1, 2, 0});
        ASSERT_NE(effect, nullptr) << c.path;
        EXPECT_EQ(effect->transform().position().y, 2.0f);
        EXPECT_NEAR(SecondsUntilReturned(*effect), c.seconds, 0.015f) << c.path;
    }
}

TEST_F(EffectManagerTest, AReusedEffectRunsItsLengthAgainFromItsNewStart) {
    GameObject& parent = engine.CreateGameObject("Player");
    parent.transform().SetPosition({5, 0, 0});
    GameObject* first = EffectManager::Instance().PlayEffect("Prefab/Effect/Sparks", &parent);
    EXPECT_EQ(first->transform().parent(), &parent.transform());
    EXPECT_EQ(first->transform().position().x, 5.0f);
    SecondsUntilReturned(*first);

    // An extra second passes while the copy is idle, so an end time left over from the first run
    // would already be past and the copy would go back too early.
    engine.Step(1);
    GameObject* again = EffectManager::Instance().PlayEffect("Prefab/Effect/Sparks", &parent);
    EXPECT_EQ(again, first);
    EXPECT_NEAR(SecondsUntilReturned(*again), 3.5f, 0.015f);
}

TEST_F(EffectManagerTest, PausedGameTimeHoldsTheEffect) {
    GameObject* effect = EffectManager::Instance().PlayEffect("Prefab/Effect/Forced", nullptr);
    engine.time().SetTimeScale(0);
    // 600 steps of 1/60 s make 10 s of unscaled time, five times the forced length, yet none of it
    // may count: the full 2 s are still due at scale 1.
    for (int i = 0; i < 600; ++i) engine.Step(1.0f / 60);
    EXPECT_TRUE(InstanceManager::Instance().IsHandedOut(*effect));
    engine.time().SetTimeScale(1);
    EXPECT_NEAR(SecondsUntilReturned(*effect), 2.0f, 0.015f);
}

TEST_F(EffectManagerTest, MissingEffectIsNull) {
    EXPECT_EQ(EffectManager::Instance().PlayEffect("Prefab/Effect/Missing", nullptr), nullptr);
    EffectManager::Instance().Return(nullptr);
}

}  // namespace
}  // namespace zuli
