/*
 * Checks an orthographic camera's conversions between world, viewport and pixel coordinates, then
 * its handling of size changes and of following a transform. The conversion table uses
 * hand-computed pixels and also sends each point back, so an error in either direction shows up.
 */
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "gtest/gtest.h"

namespace render_test {
namespace {

using namespace engine;

TEST(Camera, WorldViewportAndPixelsAgree) {
    struct Case {
        PixelSize output;
        Vector3 cameraAt;
        Vector3 world;
        Vector2 pixel;
    };
    // Scale comes from height alone: 720 pixels over 7.2 units is 100 pixels per unit. With the
    // camera at x 2, a point at x 3 is one unit right of centre, so 640 + 100 = 740. Pixel rows
    // grow downwards, so world y 3.6 lands on row 0.
    const Case cases[] = {
        {{1280, 720}, {0, 0, -10}, {0, 0, 0}, {640, 360}},
        {{1280, 720}, {0, 0, -10}, {6.4f, 3.6f, 0}, {1280, 0}},
        {{1280, 720}, {0, 0, -10}, {-6.4f, -3.6f, 0}, {0, 720}},
        {{1280, 720}, {2, 1, -10}, {3, 1, 0}, {740, 360}},
        // A taller screen keeps 7.2 units of height: 300 pixels per unit at 2160 high.
        {{1080, 2160}, {0, 0, -10}, {1, 1, 0}, {840, 780}},
        // A wider one sees more world across.
        {{2560, 720}, {0, 0, -10}, {12.8f, 0, 0}, {2560, 360}},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.SetOutputSize(c.output);
        camera.SetPosition(c.cameraAt);
        const Vector2 p = camera.WorldToPixel(c.world);
        EXPECT_NEAR(p.x, c.pixel.x, 1e-3f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(p.y, c.pixel.y, 1e-3f) << c.world.x << "," << c.world.y;
        const Vector3 back = camera.PixelToWorld(p);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        const Vector3 viewport = camera.WorldToViewportPoint(c.world);
        const Vector3 again = camera.ViewportToWorldPoint(viewport);
        EXPECT_NEAR(again.x, c.world.x, 1e-4f);
        EXPECT_NEAR(again.y, c.world.y, 1e-4f);
    }
}

TEST(Camera, SizeFollowAndDegenerateOutputs) {
    Camera camera;
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 3.6f);
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 100);
    camera.SetOrthographicSize(7.2f);
    // Twice the half-height halves the scale: 720 / (2 * 7.2) = 50.
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 50);
    camera.SetOrthographicSize(0);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 7.2f) << "a zero size is refused";
    // A minimised window reports 0 x 0; the last real size stays.
    camera.SetOutputSize({0, 0});
    // No size was set before, so the one that stays is the default.
    EXPECT_EQ(camera.outputSize(), (PixelSize{1280, 720}));

    Engine engine;
    GameObject& player = engine.CreateGameObject("player");
    player.transform().SetPosition({4, -1, 0});
    camera.Follow(&player.transform());
    // Following takes effect at once, without a frame being run.
    EXPECT_EQ(camera.position(), (Vector3{4, -1, 0}));
    const Vector2 centre = camera.WorldToPixel({4, -1, 0});
    EXPECT_NEAR(centre.x, 640, 1e-3f);
    EXPECT_NEAR(centre.y, 360, 1e-3f);
}

}  // namespace
}  // namespace render_test
