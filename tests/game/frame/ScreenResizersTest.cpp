/*
 * Checks the components that fit pictures, sprites, cameras and canvases to the screen. They take
 * their measurements when they wake, so a test sets the screen size and the offsets first and
 * activates or adds the component afterwards. One of them also follows later changes as frames are
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/screens/ScreenResizers.h"

namespace zuli {
namespace {

struct Screen {
    int width, height;
};
const Screen kDesign{1280, 720}, kPortrait{1080, 2340}, kWide{2560, 1080};

TEST(ScreenResizersTest, PicturesAndCamerasStretchToTallerScreensOnly) {
    struct Case {
        Screen screen;
        float imageW, imageH, spriteH, camera, match;
    };
    // Offsets are added after the stretch: in portrait the image is 720 * 3.8519 = 2773.3 high and
    // then gains 20, and the sprite is 7.2 * 3.8519 = 27.733 high and then gains 1.
    const Case cases[] = {
        {kDesign, 1280 + 10, 720 + 20, 7.2f + 1, 3.6f, 1},
        {kPortrait, 1280 + 10, 2773.3f + 20, 27.733f + 1, 13.867f, 0},
        {kWide, 1706.7f + 10, 720 + 20, 7.2f + 1, 3.6f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        engine::Engine engine;
        engine.screen() = {c.screen.width, c.screen.height};
        // Supplies the camera that FixedCameraSize adjusts, so it has to exist before the object
        // is activated.
        engine::RenderSystem render(engine, engine::CreateHeadlessRenderer(c.screen.width, c.screen.height));

        engine::GameObject& bg = engine.CreateGameObject("Background");
        // Kept inactive while components are added, so that none wakes before its offsets are set
        // and its neighbours are in place.
        bg.SetActive(false);
        bg.AddComponent<engine::RectTransform>();
        auto& image = bg.AddComponent<ImageResizer>();
        image.offsetWidth = 10;
        image.offsetHeight = 20;
        bg.AddComponent<engine::SpriteRenderer>();
        auto& sprite = bg.AddComponent<SpriteResizer>();
        sprite.offsetHeight = 1;
        bg.AddComponent<FixedCameraSize>();
        bg.AddComponent<engine::CanvasScaler>();
        bg.AddComponent<CanvasResizer>();
        bg.SetActive(true);

        const engine::Vector2 size = bg.GetComponent<engine::RectTransform>()->sizeDelta();
        EXPECT_NEAR(size.x, c.imageW, 0.5f);
        EXPECT_NEAR(size.y, c.imageH, 0.5f);
        // The sprite's width stays at the design's 12.8 in all three cases, even on the wide
        // screen.
        EXPECT_NEAR(bg.GetComponent<engine::SpriteRenderer>()->size.x, 12.8f, 1e-4f);
        EXPECT_NEAR(bg.GetComponent<engine::SpriteRenderer>()->size.y, c.spriteH, 1e-2f);
        EXPECT_NEAR(render.camera().orthographicSize(), c.camera, 1e-2f);
        EXPECT_EQ(bg.GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match);
    }
}

TEST(ScreenResizersTest, ScaleHeightRectShrinksBelowItsTargetAndFollowsChanges) {
    engine::Engine engine;
    engine::GameObject& panel = engine.CreateGameObject("Panel");
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({300, 200});
    panel.AddComponent<UIScaleHeightRect>();
    // Adding the component applies the scale without a step. A height of 200 giving 0.5 fits a
    // target of 400.
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.5f);
    rect.SetSizeDelta({300, 500});
    engine.Step(1.0f / 60);
    // At a height of 500 the scale stops at 1 instead of growing to 1.25.
    EXPECT_FLOAT_EQ(panel.transform().localScale().y, 1.0f);
}

TEST(ScreenResizersTest, RewardPicturesScaleWithTheScreen) {
    engine::Engine engine;
    engine.screen() = {2560, 1080};
    engine::GameObject& reward = engine.CreateGameObject("Reward");
    reward.transform().SetLocalScale({2, 2, 1});
    reward.AddComponent<UI_Reward>();
    // Each axis multiplies the scale the object already had: 2 * 2560 / 1280 = 4 across and 2 *
    // 1080 / 720 = 3 up.
    EXPECT_FLOAT_EQ(reward.transform().localScale().x, 4.0f);
    EXPECT_FLOAT_EQ(reward.transform().localScale().y, 3.0f);
}

}  // namespace
}  // namespace zuli
