/*
 * Checks how anchors, pivot, size delta and anchored position become rectangles, and how those
 * follow later changes. Expected values are worked out against the fixture's 1280x720 canvas.
 * Tests change a rectangle, its Transform or its parent and read the result at once, so stale
 * layout has to be noticed when it is read.
 */
#include "engine/core/GameObject.h"
#include "UiFixture.h"

namespace ui_test {
namespace {

using RectTransformTest = UiTest;

// Canvas 1280x720 at scale 1, so world rectangles are screen pixels (y up).
TEST_F(RectTransformTest, LayoutTable) {
    struct Case {
        const char* name;
        // Size is the anchor span times the parent's size plus sizeDelta. The pivot lies at the
        // anchored offset from the anchor point, or from the pivot's share of the span when the
        // anchors are apart.
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        // The local rectangle is measured from the pivot, the world one from the screen's
        // lower-left corner.
        RectF local, world;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0},
         {-50, -25, 100, 50}, {590, 335, 100, 50}},
        {"centred moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20},
         {-50, -25, 100, 50}, {600, 315, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0},
         {0, 0, 200, 100}, {0, 0, 200, 100}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {0, 0},
         {-200, -100, 200, 100}, {1080, 620, 200, 100}},
        {"upper-left, pivot centre", {0, 1}, {0, 1}, {0.5f, 0.5f}, {100, 100}, {60, -60},
         {-50, -50, 100, 100}, {10, 610, 100, 100}},
        {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
         {-640, -360, 1280, 720}, {0, 0, 1280, 720}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0},
         {-620, -350, 1240, 700}, {20, 10, 1240, 700}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 0},
         {-640, 0, 1280, 80}, {0, 0, 1280, 80}},
        {"right column", {1, 0}, {1, 1}, {1, 0.5f}, {300, 0}, {-10, 0},
         {-300, -360, 300, 720}, {970, 0, 300, 720}},
        {"anchors at quarters", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {0, 0},
         {0, 0, 640, 360}, {320, 180, 640, 360}},
    };
    for (const Case& c : cases) {
        RectTransform& rt = Rect(c.name, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
        ExpectRect(rt.rect(), c.local, c.name);
        ExpectRect(rt.worldRect(), c.world, c.name);
        EXPECT_EQ(rt.anchoredPosition(), c.anchored) << c.name;
    }
}

TEST_F(RectTransformTest, ChildrenFollowResizedParentAndStayCachedOtherwise) {
    RectTransform& panel = Rect("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform& corner = Rect("Corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {}, &panel.gameObject());
    // The panel's upper-right corner is at {640 + 200, 360 + 100}; 50 less on each axis gives
    // {790, 410}.
    ExpectRect(corner.worldRect(), {790, 410, 50, 50}, "before");

    // The version stays the same while nothing changes and differs after a new layout, so it shows
    // whether reading caused work. It must also change for a child when only its parent was
    // resized.
    const uint64_t v = corner.layoutVersion();
    EXPECT_EQ(corner.layoutVersion(), v) << "nothing changed, nothing recomputed";

    panel.SetSizeDelta({600, 300});
    EXPECT_NE(corner.layoutVersion(), v);
    ExpectRect(corner.worldRect(), {890, 460, 50, 50}, "after resize");

    // Moving the parent through its Transform (as a tween does) moves the child too.
    panel.transform().SetLocalPosition({100, 0, 0});
    ExpectRect(corner.worldRect(), {990, 460, 50, 50}, "after move");
    // The panel's anchors are at the canvas centre, so a position set through the Transform reads
    // back as the same anchored offset.
    EXPECT_EQ(panel.anchoredPosition(), Vector2(100, 0));
}

TEST_F(RectTransformTest, ScaleAndRotationShapeWorldCornersAndHits) {
    RectTransform& box = Rect("Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    box.transform().SetLocalScale({2, 0.5f, 1});
    ExpectRect(box.worldRect(), {540, 335, 200, 50}, "scaled");
    EXPECT_TRUE(box.ContainsWorldPoint({545, 340}));
    // The scaled box ends at y 385, although the unscaled one would reach 410 and contain this
    // point.
    EXPECT_FALSE(box.ContainsWorldPoint({640, 390}));

    box.transform().SetLocalScale({1, 1, 1});
    box.transform().SetLocalEulerAngles({0, 0, 45});
    const RectF w = box.worldRect();
    // The world rectangle encloses the turned box, so its width is the diagonal, 100 times the
    // square root of 2.
    EXPECT_NEAR(w.w, 141.42f, 0.01f);
    // A corner of the upright box lies outside the turned one.
    EXPECT_FALSE(box.ContainsWorldPoint({594, 314}));
    // The turned corner reaches 70.71 above the centre, so a point 65 above is inside, though the
    // upright box ends at 50.
    EXPECT_TRUE(box.ContainsWorldPoint({640, 425}));

    box.transform().SetLocalScale({0, 1, 1});
    // A scale of zero cannot be undone to bring the point into local space, so the answer must be
    // no.
    EXPECT_FALSE(box.ContainsWorldPoint({640, 360})) << "a flattened box is never hit";
}

TEST_F(RectTransformTest, ChangingAnchorsOrPivotKeepsAnchoredPosition) {
    RectTransform& rt = Rect("R", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {20, 30});
    rt.SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(rt.anchoredPosition(), Vector2(20, 30));
    // The pivot goes to {20, 30} from the canvas corner, and the centred box reaches 50 below and
    // left of it.
    ExpectRect(rt.worldRect(), {-30, -20, 100, 100}, "anchored low-left");
    rt.SetPivot({0, 0});
    ExpectRect(rt.worldRect(), {20, 30, 100, 100}, "pivot low-left");
    // The margins are left, bottom, right and top: 1280 - 10 - 30 = 1240 and 720 - 20 - 40 = 660.
    rt.StretchToParent(10, 20, 30, 40);
    ExpectRect(rt.worldRect(), {10, 20, 1240, 660}, "stretched with margins");
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt.rect().w, 100, 0.01f);
}

TEST_F(RectTransformTest, ReparentedCopyKeepsAnchoredPosition) {
    RectTransform& panel = Rect("Panel", {0, 0}, {0, 0}, {0, 0}, {400, 400}, {100, 100});
    RectTransform& item = Rect("Item", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}, &panel.gameObject());
    GameObject& copy = engine.Instantiate(item.gameObject(), &canvas->gameObject());
    auto* rt = copy.GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-5, -5));
    // The copy keeps its offset, not its place on screen: 1280 - 5 - 50 = 1225 and 720 - 5 - 50 =
    // 665.
    ExpectRect(rt->worldRect(), {1225, 665, 50, 50}, "copy under the canvas");
}

TEST_F(RectTransformTest, ParentLosingItsRectangleOrChildMovingIsFollowed) {
    RectTransform& panel = Rect("Panel", {0, 0}, {0, 0}, {0, 0}, {400, 400}, {100, 100});
    RectTransform& item = Rect("Item", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0}, &panel.gameObject());
    ExpectRect(item.worldRect(), {450, 450, 50, 50}, "in the panel's corner");

    // Moved under the canvas keeping where it is on screen: its anchored position is new.
    item.transform().SetParent(&canvas->transform());
    ExpectRect(item.worldRect(), {450, 450, 50, 50}, "same place after the move");
    // The pivot stays at {500, 500} on screen, while the anchor is now the canvas corner {1280,
    // 720}, which gives the difference.
    EXPECT_EQ(item.anchoredPosition(), Vector2(-780, -220));

    item.transform().SetParent(&panel.transform());
    engine.Destroy(panel);  // the rectangle only; the object stays
    EXPECT_EQ(item.parentRect(), nullptr);
    // The anchors coincide, so the width comes from the size delta alone and does not need a
    // parent size.
    EXPECT_EQ(item.rect().w, 50.0f) << "a parent without a rectangle counts as empty";
}

}  // namespace
}  // namespace ui_test
