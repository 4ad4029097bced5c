#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "game/run/RunLinks.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/support/OffscreenLook.h"

namespace zuli::hudtest {
namespace {

using CameraShakeTest = HudFixture;

// A hit shakes the camera about where it stands, by up to its strength in world units, and puts
// it back when the shake is over.
TEST_F(CameraShakeTest, AHitShakesTheCameraByItsStrengthAndPutsItBack) {
    zuli::testing::OffscreenLook look(engine, assets, engine::Color{0, 0, 0, 1});
    engine::Camera& camera = look.render->camera();
    camera.SetPosition({1, 2, 0});
    RunLinks links;
    links.ShakeCamera(0.3f, 0.5f, 1000, 90);
    float farthest = 0;
    for (int i = 0; i < 10; ++i) {
        engine.Step(0.02f);
        const engine::Vector3 p = camera.position();
        farthest = std::max({farthest, std::abs(p.x - 1), std::abs(p.y - 2)});
    }
    EXPECT_GT(farthest, 0.3f) << "by about the strength of 0.5";
    EXPECT_LE(farthest, 0.5f) << "and no more";
    for (int i = 0; i < 20; ++i) engine.Step(0.02f);
    EXPECT_FLOAT_EQ(camera.position().x, 1);
    EXPECT_FLOAT_EQ(camera.position().y, 2);
}

}  // namespace
}  // namespace zuli::hudtest
