/*
 * Checks the numbers a canvas lays out with and the order in which root canvases are drawn. The
 * expected scales fit (width / 1280)^(1 - m) x (height / 720)^m for match m, so 0 follows the
 * width, 1 the height and 0.5 is their geometric mean; the canvas size is the screen divided by
 * the scale. Changes made on a canvas or its scaler are read back at once. A canvas that follows
 * the engine's screen, or was moved under another, is read after a call of LayersInDrawOrder.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "UiFixture.h"

namespace ui_test {
namespace {

using CanvasTest = UiTest;

// The design is 1280x720; a 100x50 rectangle sits in the upper-right corner 10 units in.
TEST_F(CanvasTest, AdaptsToScreens) {
    struct Case {
        const char* name;
        PixelSize screen;
        float match;
        float scale;
        Vector2 canvasSize;
        RectF corner;  // the corner rectangle in screen pixels, y up
    };
    // At 2560x1080 the width ratio is 2 and the height ratio 1.5, so halfway gives sqrt(2 x 1.5) =
    // sqrt(3). The corner rectangle starts 100 + 10 = 110 units from the right and 50 + 10 = 60
    // from the top: at scale 1.5 its x is 2560 - 165.
    const Case cases[] = {
        {"design 1280x720", {1280, 720}, 0, 1, {1280, 720}, {1170, 660, 100, 50}},
        {"portrait 1080x2340, match width", {1080, 2340}, 0, 0.84375f, {1280, 2773.33f},
         {1080 - 110 * 0.84375f, 2340 - 60 * 0.84375f, 84.375f, 42.1875f}},
        {"portrait 1080x2340, match height", {1080, 2340}, 1, 3.25f, {332.31f, 720},
         {1080 - 110 * 3.25f, 2340 - 60 * 3.25f, 325, 162.5f}},
        {"21:9 2560x1080, match height", {2560, 1080}, 1, 1.5f, {1706.67f, 720},
         {2560 - 165, 1080 - 90, 150, 75}},
        {"21:9 2560x1080, match width", {2560, 1080}, 0, 2, {1280, 540}, {2560 - 220, 1080 - 120, 200, 100}},
        {"21:9 2560x1080, halfway", {2560, 1080}, 0.5f, std::sqrt(3.0f), {1478.02f, 623.54f},
         {2560 - 110 * std::sqrt(3.0f), 1080 - 60 * std::sqrt(3.0f), 100 * std::sqrt(3.0f), 50 * std::sqrt(3.0f)}},
    };
    // One rectangle serves all the cases, so its world rectangle has to follow each new screen
    // without being set again.
    RectTransform& corner = Rect("Corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10});
    for (const Case& c : cases) {
        canvas->SetMatchWidthOrHeight(c.match);
        canvas->SetScreenSize(c.screen);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.name;
        EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.01f) << c.name;
        EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.01f) << c.name;
        ExpectRect(canvasRect->worldRect(), {0, 0, float(c.screen.width), float(c.screen.height)}, c.name, 0.05f);
        ExpectRect(corner.worldRect(), c.corner, c.name, 0.05f);
    }
}

TEST_F(CanvasTest, ScreenAndCanvasSpaceRoundTrip) {
    canvas->SetMatchWidthOrHeight(1);
    canvas->SetScreenSize({2560, 1080});  // scale 1.5
    struct Case {
        Vector2 pixel, canvasPoint;
    };
    // Pixels count y down from the top, canvas points count y up from the centre. Pixel (1430,
    // 390) is 150 right of and 150 above the middle (1280, 540), and 150 / 1.5 = 100 each way.
    const Case cases[] = {
        {{1280, 540}, {0, 0}},
        {{0, 1080}, {-853.33f, -360}},
        {{2560, 0}, {853.33f, 360}},
        {{1430, 390}, {100, 100}},
    };
    for (const Case& c : cases) {
        const Vector2 p = canvas->ScreenToCanvas(c.pixel);
        EXPECT_NEAR(p.x, c.canvasPoint.x, 0.01f);
        EXPECT_NEAR(p.y, c.canvasPoint.y, 0.01f);
        const Vector2 back = canvas->CanvasToScreen(p);
        EXPECT_NEAR(back.x, c.pixel.x, 0.01f);
        EXPECT_NEAR(back.y, c.pixel.y, 0.01f);
    }
}

TEST_F(CanvasTest, ScalerHandsItsSettingsToTheCanvas) {
    auto& scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    canvas->SetScreenSize({1080, 2340});
    scaler.SetMatchWidthOrHeight(1);
    EXPECT_NEAR(canvas->scaleFactor(), 3.25f, 1e-4f);
    // The scale divides by the reference, so a zero has to leave the old one in place.
    scaler.SetReferenceResolution({0, 0});
    EXPECT_EQ(scaler.referenceResolution(), Vector2(1280, 720)) << "a zero reference is refused";
    // The height ratio is now 2340 / 360 = 6.5.
    scaler.SetReferenceResolution({640, 360});
    EXPECT_NEAR(canvas->scaleFactor(), 6.5f, 1e-4f);
    canvas->SetMatchWidthOrHeight(0);
    EXPECT_NEAR(canvas->scaleFactor(), 1080.0f / 640, 1e-4f) << "a new match lays out at once";
}

TEST_F(CanvasTest, FollowsTheEngineScreenUntilGivenOne) {
    engine.screen() = {2560, 1080};
    GameObject& g = engine.CreateGameObject("Follower");
    auto& follower = g.AddComponent<Canvas>();
    follower.SetMatchWidthOrHeight(1);
    EXPECT_EQ(follower.screenSize(), (PixelSize{2560, 1080})) << "taken when it wakes";
    engine.screen() = {1080, 2340};
    std::vector<Canvas*> order;
    // Called for its side effect: it brings the new screen size to the follower, whose scale
    // becomes 2340 / 720 = 3.25.
    Canvas::LayersInDrawOrder(engine, order);
    EXPECT_EQ(follower.screenSize(), (PixelSize{1080, 2340})) << "a resized screen is followed";
    EXPECT_NEAR(follower.scaleFactor(), 3.25f, 1e-4f);
    EXPECT_EQ(canvas->screenSize(), (PixelSize{1280, 720})) << "a canvas given its screen keeps it";
}

TEST_F(CanvasTest, ARootPutUnderAnotherCanvasFollowsItsParentAgain) {
    // A screen is made on its own (a root canvas, which places its rectangle) and then put
    // under the interface root; it must stretch with the root as its template says.
    canvas->SetScreenSize({1560, 720});
    // The height ratio 720 / 720 makes the scale 1, so the root is 1560 units wide.
    canvas->SetMatchWidthOrHeight(1);
    GameObject& screen = engine.CreateGameObject("Screen");
    auto& rect = screen.AddComponent<RectTransform>();
    rect.StretchToParent();
    screen.AddComponent<Canvas>();
    std::vector<Canvas*> order;
    // Runs while the screen is still a root, so that its canvas has placed the rectangle before
    // the move; the run after SetParent has to bring the stretched anchors back.
    Canvas::LayersInDrawOrder(engine, order);
    screen.transform().SetParent(&canvasRect->transform(), false);
    Canvas::LayersInDrawOrder(engine, order);
    EXPECT_NEAR(rect.size().x, 1560, 0.01f) << "as wide as the root it is under";
    EXPECT_NEAR(rect.size().y, 720, 0.01f);
    EXPECT_EQ(rect.anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect.anchorMax(), (Vector2{1, 1}));
}

TEST_F(CanvasTest, RootsDrawInSortOrderThenEnablingOrder) {
    GameObject& a = engine.CreateGameObject("A");
    auto& ca = a.AddComponent<Canvas>();
    GameObject& b = engine.CreateGameObject("B");
    auto& cb = b.AddComponent<Canvas>();
    GameObject& nested = engine.CreateGameObject("Nested", &b);
    nested.AddComponent<Canvas>();
    // ca and the fixture's canvas tie at 5 and fall back to enabling order, where the fixture's
    // comes first. cb leads with -1 though it was enabled after ca.
    ca.SetSortOrder(5);
    canvas->SetSortOrder(5);
    cb.SetSortOrder(-1);
    std::vector<Canvas*> order;
    Canvas::LayersInDrawOrder(engine, order);
    ASSERT_EQ(order.size(), 3u) << "a nested canvas is part of its root";
    EXPECT_EQ(order[0], &cb);
    EXPECT_EQ(order[1], canvas);
    EXPECT_EQ(order[2], &ca);

    Engine other;
    other.CreateGameObject("Elsewhere").AddComponent<Canvas>();
    // The same vector is passed again, so a size of 3 also shows that the call refills it and does
    // not append.
    Canvas::LayersInDrawOrder(engine, order);
    EXPECT_EQ(order.size(), 3u) << "another engine's canvases are not ours";
}

}  // namespace
}  // namespace ui_test
