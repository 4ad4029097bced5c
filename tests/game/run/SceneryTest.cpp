/*
 * Checks how the background changes its picture behind a passing rock and how its layers scroll.
 * ChangeSprite starts a pass and frames move the rock at the course speed; when the pass ends,
 * bChangeSprite is cleared, the next picture is shown and the rock is back at its start.
 * InitGameSprite sets a picture at once and also ends a pass under way. The last test covers the
 * separate scroller, whose speed is one static value.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/actors/SpriteScrollerChangeSlot.h"
#include "game/run/SpriteScrollerChange.h"
#include "tests/game/run/RunFixture.h"

namespace zuli::testing {
namespace {

// A scenery of two layers with three pictures each, and its rock at x 18.
class SceneryTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        engine::GameObject& root = engine.CreateGameObject("Bg_Ruvo");
        // Built inactive so that the scenery component wakes with its slot and rock already set
        // and the rock at its starting place.
        root.SetActive(false);
        engine::GameObject& base = engine.CreateGameObject("Base", &root);
        for (float speed : {0.5f, 1.0f}) {
            engine::GameObject& layer = engine.CreateGameObject("Layer", &base);
            layer.AddComponent<SpriteScrollerLayer>().Speed = speed;
            for (int i = 0; i < 3; ++i)
                engine.CreateGameObject("Scenery" + std::to_string(i), &layer).AddComponent<engine::SpriteRenderer>();
        }
        slot = &base.AddComponent<SpriteScrollerChangeSlot>();
        rock = &engine.CreateGameObject("Rock", &root);
        rock->transform().SetPosition({18, 0, 0});
        scenery = &root.AddComponent<SpriteScrollerChange>();
        scenery->_BaseLayers = slot;
        scenery->_Rock = rock;
        root.SetActive(true);
        engine.Step(0);
        battle->objectSpeed = 60;  // a rock pass of 54 units takes under a second
    }
    // Looks at the first layer alone. The parameter is a picture index and hides the member
    // pointer of the same name.
    bool Shown(int scenery) const {
        const engine::Transform& layer = slot->transform().GetChild(0);
        return layer.GetChild(scenery).gameObject().activeSelf();
    }
    // Steps until the pass is over (or a limit).
    void PassRock() {
        // 600 frames are ten seconds, far above the 54 / 60 = 0.9 s of a pass. Reaching the limit
        // is not reported here, so callers check bChangeSprite.
        for (int i = 0; i < 600 && scenery->bChangeSprite; ++i) engine.Step(kFrame);
    }

    SpriteScrollerChangeSlot* slot = nullptr;
    SpriteScrollerChange* scenery = nullptr;
    engine::GameObject* rock = nullptr;
};

TEST_F(SceneryTest, ThreeGoalsShowTheSceneriesInACycle) {
    scenery->InitGameSprite(0);
    EXPECT_TRUE(Shown(0));
    // From picture 0 the changes lead to 1 and 2, and the third wraps round to 0.
    for (int expected : {1, 2, 0}) {
        scenery->ChangeSprite();
        PassRock();
        EXPECT_FALSE(scenery->bChangeSprite);
        EXPECT_TRUE(Shown(expected)) << expected;
        EXPECT_EQ(slot->SpriteIdx, expected);
        EXPECT_FLOAT_EQ(rock->transform().position().x, 18) << "the rock waits at its start again";
    }
}

TEST_F(SceneryTest, AStandingCourseHoldsThePassAndARunStartEndsIt) {
    scenery->InitGameSprite(0);
    scenery->ChangeSprite();
    engine.Step(kFrame);
    const float x = rock->transform().position().x;
    // At course speed 0 the pass is held, not ended, so the flag has to stay set through these 30
    // frames.
    battle->objectSpeed = 0;
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_FLOAT_EQ(rock->transform().position().x, x) << "the rock waits with the course";
    EXPECT_TRUE(scenery->bChangeSprite);
    scenery->InitGameSprite(0);
    EXPECT_FALSE(scenery->bChangeSprite);
    EXPECT_FLOAT_EQ(rock->transform().position().x, 18);
    EXPECT_TRUE(Shown(0));
}

TEST_F(SceneryTest, LayersScrollAtTheirOwnRates) {
    scenery->InitGameSprite(0);
    scenery->SetScrollSpeed(0.5f);
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    const auto offset = [&](int layer) {
        return slot->transform().GetChild(layer).GetChild(0).gameObject().GetComponent<engine::SpriteRenderer>()
            ->mainTextureOffset.x;
    };
    // One second at scroll speed 0.5, times the layer rates 0.5 and 1.0, gives 0.25 and 0.5.
    EXPECT_NEAR(offset(0), 0.25f, 0.01f);
    EXPECT_NEAR(offset(1), 0.5f, 0.01f);
}

TEST(SpriteScrollerTest, EveryScrollerFollowsTheOneSharedSpeed) {
    engine::Engine engine;
    float* offsets[2];
    for (int n = 0; n < 2; ++n) {
        engine::GameObject& scroller = engine.CreateGameObject("Scroller");
        scroller.AddComponent<SpriteScroller>();
        engine::GameObject& layer = engine.CreateGameObject("Layer", &scroller);
        layer.AddComponent<SpriteScrollerLayer>().Speed = n == 0 ? 1.0f : 0.25f;
        offsets[n] = &layer.AddComponent<engine::SpriteRenderer>().mainTextureOffset.x;
    }
    SpriteScroller::_scrollSpeed = 0.4f;
    // 50 steps of 0.02 s make one second, so the offsets are 0.4 * 1.0 and 0.4 * 0.25.
    for (int i = 0; i < 50; ++i) engine.Step(0.02f);
    EXPECT_NEAR(*offsets[0], 0.4f, 0.001f);
    EXPECT_NEAR(*offsets[1], 0.1f, 0.001f);
    // The speed is static and outlives this engine, so it is set back to 1 for tests that run
    // later in the same process.
    SpriteScroller::_scrollSpeed = 1;
}

}  // namespace
}  // namespace zuli::testing
