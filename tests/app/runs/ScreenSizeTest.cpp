/*
 * Checks that a run fits its screen in three shapes, first opened offscreen at each size, then in
 * a desktop window resized during play. Both tests hold the battle's screen edges against the
 * camera through ExpectEdgesOfTheCamera. The offscreen one goes on to wait for a missile warning
 * and looks for its colours in the drawn picture. The window one checks after each resize that the
 * heads-up display is laid out anew and the swimmer is in view, and skips where no window can be
 * opened.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/MissileRail.h"
#include "game/run/BattleManager.h"
#include "game/run/EnemyManager.h"
#include "game/run/GameScreen.h"
#include "tests/app/runs/RunSession.h"

namespace zuli::app {
namespace {

using engine::RectF;
using runtest::RunSession;

struct Size {
    int width, height;
    const char* name;
    // At 1280x720 the view is 12.8 by 7.2 units. A wider screen keeps the height, so 1560 pixels
    // show 7.2 * 1560 / 720 = 15.6 units; 4:3 keeps the width and shows 9.6 units of height.
    float viewWidth;  // world units the camera shows across
};
// 4:3 shows the design's width (and more height), wider screens more width.
const Size k4x3{960, 720, "4x3", 12.8f}, k16x9{1280, 720, "16x9", 12.8f}, k19x9{1560, 720, "19.5x9", 15.6f};

// The marker blinks, so a rail in the middle of its warning gives null between two flashes.
// Callers have to poll.
const MissileRail* WarningShown() {
    for (const MissileRail* rail : EnemyManager::Instance().ListMissile)
        if (rail->gameObject().activeInHierarchy() && rail->FlashObj && rail->FlashObj->activeSelf()) return rail;
    return nullptr;
}

// Pixels of the rectangle around (x, y) that are the warning's yellow or red, in parts of all.
float WarningColoured(const engine::SurfacePtr& frame, int x, int y, int half) {
    // The square has 2 * half + 1 pixels a side, 17 by 17 for a half of 8. Pixels beyond the frame
    // count in neither number, and a square wholly outside gives 0.
    int hits = 0, all = 0;
    for (int py = y - half; py <= y + half; ++py)
        for (int px = x - half; px <= x + half; ++px) {
            if (px < 0 || py < 0 || px >= frame->w || py >= frame->h) continue;
            ++all;
            // Rows are pitch bytes apart, which can be more than four times the width. Yellow and
            // red both have much red and little blue, so green is not looked at.
            const auto* p = static_cast<const uint8_t*>(frame->pixels) + py * frame->pitch + px * 4;
            if (p[0] > 200 && p[2] < 90) ++hits;
        }
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0;
}

// The screen's edges as the run uses them, against what the camera shows.
void ExpectEdgesOfTheCamera(RunSession& s, const Size& size) {
    const BattleManager& battle = BattleManager::Instance();
    const engine::Camera& camera = s.camera();
    EXPECT_NEAR(camera.viewSize().x, size.viewWidth, 0.01f) << size.name;
    EXPECT_NEAR(battle.WidthLeft(), camera.ViewportToWorldPoint({0, 0, 0}).x, 1e-3f) << size.name;
    // The right edge is set in from the camera's: with 12.8 units around x = 0 it lies at 0.95 *
    // 12.8 - 6.4 = 5.76, and the left edge at -6.4.
    EXPECT_NEAR(battle.WidthRight(), camera.ViewportToWorldPoint({0.95f, 0, 0}).x, 1e-3f) << size.name;
}

class ScreenSizeTest : public ::testing::TestWithParam<Size> {};

TEST_P(ScreenSizeTest, TheEdgesComeFromTheCameraAndAWarningStartsOnTheScreen) {
    const Size size = GetParam();
    AppOptions options = runtest::RunOptions("screensize");
    options.seed = 3;
    options.width = size.width;
    options.height = size.height;
    RunSession s(options, Backend::Offscreen);
    std::string error;
    ASSERT_TRUE(s.Open(options, &error)) << error;
    ASSERT_TRUE(s.Until([] { return BattleManager::Instance().IsGamePlaying(); }, 600));
    ExpectEdgesOfTheCamera(s, size);

    const MissileRail* rail = nullptr;
    // The assignment keeps the rail that ended the wait, so the checks below stay with this one
    // warning even if others light up.
    ASSERT_TRUE(s.Until([&] { return (rail = WarningShown()) != nullptr; }, 60 * 60)) << "a missile warning";
    // A moment for a panel over it to fade, with the marker lit again.
    s.Frames(12);
    ASSERT_TRUE(s.Until([&] { return rail->FlashObj->activeSelf(); }, 30));
    const engine::Vector2 marker = s.camera().WorldToPixel(rail->FlashObj->transform().position());
    // For a width of 1280 the marker must stand between pixels 1088 and 1255, with 25 pixels kept
    // free for its own half.
    EXPECT_GT(marker.x, 0.85f * static_cast<float>(size.width)) << "at the right";
    EXPECT_LT(marker.x + 25, static_cast<float>(size.width)) << "and wholly on the screen";
    engine::SurfacePtr frame = s.Picture(std::string("run_size_") + size.name + ".png");
    ASSERT_NE(frame, nullptr);
    // The square is centred 8 rows further down, so it reaches from the marker's position to 16
    // rows under it. Of its 289 pixels at least 87 must have the warning's colours.
    EXPECT_GT(WarningColoured(frame, static_cast<int>(marker.x), static_cast<int>(marker.y) + 8, 8), 0.3f)
        << "the marker is drawn where it stands";
}

// Names of parameterised tests may hold only letters, digits and underscores, so the dot is
// replaced here; the picture files keep the name as it is.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeTest, ::testing::Values(k4x3, k16x9, k19x9),
                         [](const auto& info) { return std::string(info.param.name) == "19.5x9" ? std::string("19_5x9") : std::string(info.param.name); });

// Starts at the transform itself and passes over nested canvases, since the size checks need the
// one that spans the screen.
const engine::Canvas* RootCanvasOf(const engine::Transform& t) {
    for (const engine::Transform* at = &t; at; at = at->parent())
        if (const auto* canvas = at->gameObject().GetComponent<engine::Canvas>(); canvas && canvas->isRootCanvas())
            return canvas;
    return nullptr;
}

const engine::GameObject* PanelOf(const GameScreen& screen, const char* path) {
    const engine::Transform* t = screen.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// A screen-space rectangle lies on a screen of this size.
bool OnScreen(const engine::GameObject* object, int width, int height) {
    // A missing object counts as off the screen, so a panel whose path no longer matches fails the
    // check instead of being passed over. Half a pixel beyond each edge is allowed for rounding.
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    for (const engine::Vector3& c : rect->GetWorldCorners())
        if (c.x < -0.5f || c.y < -0.5f || c.x > static_cast<float>(width) + 0.5f || c.y > static_cast<float>(height) + 0.5f)
            return false;
    return true;
}

TEST(ScreenResizeTest, TheRunFollowsADesktopWindowResizedDuringIt) {
    AppOptions options = runtest::RunOptions("screensize");
    options.seed = 3;
    RunSession s(options, Backend::Window);
    std::string error;
    // Only the lack of a window skips the test; any other error message fails the assert below.
    if (!s.Open(options, &error) && error.find("cannot open a window") != std::string::npos)
        GTEST_SKIP() << "no window here: " << error;
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(s.Until([] { return BattleManager::Instance().IsGamePlaying(); }, 600));
    engine::Window* window = s.session.loop.window();
    ASSERT_NE(window, nullptr);
    GameScreen* screen = GameScreen::Instance();
    ASSERT_NE(screen, nullptr);

    for (const Size& size : {k4x3, k19x9, k16x9}) {
        SDL_SetWindowSize(window->native(), size.width, size.height);
        // The new size reaches the run through its frames, so a few must pass before anything is
        // measured.
        s.Frames(3);
        const engine::PixelSize drawn = s.session.loop.render().renderer().outputSize();
        // Compares shapes, not sizes, by cross multiplying whole numbers: a dense display may draw
        // 2560x1440 for a 1280x720 window, and 2560 * 720 equals 1440 * 1280.
        ASSERT_EQ(drawn.width * size.height, drawn.height * size.width) << size.name << ": the window took the size";
        EXPECT_EQ(s.engine().screen().width, drawn.width);
        ExpectEdgesOfTheCamera(s, size);
        engine::SurfacePtr frame = s.Picture(std::string("run_resized_") + size.name + ".png");
        ASSERT_NE(frame, nullptr);

        // The heads-up display laid out for the new size, every panel on the screen.
        const engine::Canvas* canvas = RootCanvasOf(screen->transform());
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->screenSize(), drawn) << size.name;
        // Compared with the design's 1280x720: 1560 * 720 is more than 720 * 1280, so the canvas
        // keeps its height of 720. 4:3 falls below and keeps the width of 1280, and 16:9 is equal
        // and takes the same branch.
        const bool wider = size.width * 720 > size.height * 1280;
        EXPECT_NEAR(wider ? canvas->size().y : canvas->size().x, wider ? 720.0f : 1280.0f, 1.0f)
            << size.name << ": the design's height on a wider screen, its width on a taller one";
        const auto* pause = PanelOf(*screen, "TouchControl/PauseBtn")->GetComponent<engine::RectTransform>();
        const RectF edge = pause->worldRect();
        // The button's margin is 14 canvas units, scaled to pixels: at a scale of 1 and 1280
        // pixels across, its right edge is at 1266.
        EXPECT_NEAR(edge.x + edge.w, static_cast<float>(drawn.width) - 14 * canvas->scaleFactor(), 1.0f)
            << size.name << ": the pause button at the screen's right edge";
        for (const char* panel : {"Hud/ScorePlate", "Hud/CoinPlate", "Hud/Clock", "Hud/Fever", "Hud/Boosters",
                                  "TouchControl/PauseBtn"})
            EXPECT_TRUE(OnScreen(PanelOf(*screen, panel), drawn.width, drawn.height))
                << size.name << ": " << panel;

        // The swimmer wholly on the screen.
        const engine::GameObject* player = s.engine().Find("player");
        ASSERT_NE(player, nullptr);
        const engine::Vector2 at = s.camera().WorldToPixel(player->transform().position());
        // The swimmer is taken to reach 0.6 units to each side of its position, 60 pixels at 100
        // pixels a unit.
        const float ppu = s.camera().pixelsPerUnit();
        EXPECT_GT(at.x - 0.6f * ppu, 0) << size.name << ": the swimmer is on the screen";
        EXPECT_LT(at.x + 0.6f * ppu, static_cast<float>(drawn.width)) << size.name;
    }
}

}  // namespace
}  // namespace zuli::app
