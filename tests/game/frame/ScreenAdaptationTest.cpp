/*
 * Checks the sizes derived from a screen against the 1280x720 design, for the design itself, a
 * tall phone and a wide monitor.
 */
#include <gtest/gtest.h>

#include "game/frame/screens/ScreenAdaptation.h"

namespace zuli {
namespace {

TEST(ScreenAdaptationTest, DesignTallerAndWiderScreens) {
    struct Case {
        float width, height;
        float aspect;
        float fullX, fullY;
        float imageW, imageH;
        float match;
        float camera;
    };
    // The portrait row follows from 2.1667 / 0.5625 = 3.8519: the full height is 7.2 * 3.8519 =
    // 27.733, the image height 720 * 3.8519 = 2773.3 and the camera size 3.6 * 3.8519 = 13.867.
    // The wide row keeps 720 and widens to 720 * 2560 / 1080 = 1706.7.
    const Case cases[] = {
        {1280, 720, 1.0f, 12.8f, 7.2f, 1280, 720, 1, 3.6f},
        // a phone held upright: a = 2.1667 against r = 0.5625
        {1080, 2340, 3.8519f, 12.8f, 27.733f, 1280, 2773.3f, 0, 13.867f},
        // 21:9: wider than the design, the design's height stays
        {2560, 1080, 1.0f, 12.8f, 7.2f, 1706.7f, 720, 1, 3.6f},
    };
    for (const Case& c : cases) {
        const ScreenAdaptation s{c.width, c.height};
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(s.AspectRatio(), c.aspect, 1e-3f);
        EXPECT_NEAR(s.FullScreenPosition().x, c.fullX, 1e-3f);
        EXPECT_NEAR(s.FullScreenPosition().y, c.fullY, 1e-2f);
        EXPECT_NEAR(s.ImageResizerSize().x, c.imageW, 0.5f);
        EXPECT_NEAR(s.ImageResizerSize().y, c.imageH, 0.5f);
        EXPECT_EQ(s.CanvasMatch(), c.match);
        EXPECT_NEAR(s.CameraSize(), c.camera, 1e-2f);
        EXPECT_NEAR(s.ScaleFactor().x, c.width / 1280, 1e-6f);
        EXPECT_NEAR(s.ScaleFactor().y, c.height / 720, 1e-6f);
    }
}

}  // namespace
}  // namespace zuli
