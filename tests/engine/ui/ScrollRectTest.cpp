/*
 * Drives a scroll list with simulated presses, moves and frames, then checks how far its content
 * travelled, its normalized position and its velocity. The fixture builds the viewport and list,
 * Drag sends the pointer gestures, Step lets gliding and springing back run, and y() reads the
 * result. Between its ends the content moves one unit for each unit dragged past the threshold, so
 * expected numbers follow from Drag's arguments. Tests that need the content to rest where it was
 * let go turn inertia off.
 */
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ListLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "EventFixture.h"

namespace ui_test {
namespace {

// A 400x400 viewport at (100, 100) over a 400x1200 list hung from its top: 800 units to scroll.
class ScrollRectTest : public EventTest {
protected:
    ScrollRectTest() {
        Image& view = Box("Viewport", 100, 100, 400, 400);
        view.gameObject().AddComponent<RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        // Anchors and pivot all sit at the upper-left corner, so position zero is the top end and
        // y() reads directly as units scrolled, 0 to 800.
        content = &Rect("Content", {0, 1}, {0, 1}, {0, 1}, {400, 1200}, {0, 0}, &view.gameObject());
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Step();
    }

    float y() const { return content->anchoredPosition().y; }

    // Presses at (300, fromY), passes the drag threshold, then moves by step per frame.
    void Drag(float fromY, float step, int frames, bool release = true) {
        Down({300, fromY});
        // The 12 units that pass the threshold do not move the content: Drag(150, 50, 4) ends with
        // the pointer at 362, yet the list has moved 4 * 50 = 200.
        MoveTo({300, fromY + (step > 0 ? 12.0f : -12.0f)});
        float at = fromY + (step > 0 ? 12.0f : -12.0f);
        for (int i = 0; i < frames; ++i) MoveTo({300, at += step});
        // With release false the pointer stays down, and the test has to call Up itself at the end
        // point.
        if (release) Up({300, at});
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesContentAndNormalizedPositionFollows) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f) << "starts at the top";
    scroll->SetInertia(false);
    Drag(150, 50, 4);
    EXPECT_NEAR(y(), 200, 0.01f);
    // 1 is the top and 0 the bottom: 1 - 200 / 800 = 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    Step(30);
    EXPECT_NEAR(y(), 200, 0.01f) << "no inertia: stays where it was let go";

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 800, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(y(), 400, 0.01f);
}

TEST_F(ScrollRectTest, EndsHoldByMovementType) {
    struct Case {
        ScrollMovement movement;
        float whileHeld, settled;
        const char* name;
    };
    // Pulled 100 units down past the top end.
    const Case cases[] = {
        {ScrollMovement::Clamped, 0, 0, "clamped stops at the end"},
        {ScrollMovement::Elastic, -ScrollRect::RubberDelta(100, 400), 0, "elastic gives a little and springs back"},
        {ScrollMovement::Unrestricted, -100, -100, "unrestricted goes where it is put"},
    };
    scroll->SetInertia(false);
    for (const Case& c : cases) {
        scroll->SetMovementType(c.movement);
        scroll->SetVerticalNormalizedPosition(1);
        Drag(450, -25, 4, false);
        EXPECT_NEAR(y(), c.whileHeld, 0.01f) << c.name;
        Up({300, 338});
        Step(120);
        EXPECT_NEAR(y(), c.settled, 0.5f) << c.name;
        EXPECT_EQ(scroll->velocity(), Vector2{}) << c.name;
        // Puts the content back at zero with the limits lifted, so no offset such as the
        // unrestricted -100 outlives its case.
        scroll->SetMovementType(ScrollMovement::Unrestricted);
        content->SetAnchoredPosition({0, 0});
    }
}

TEST_F(ScrollRectTest, InertiaGlidesSlowerAndSlowerThenStops) {
    Drag(150, 10, 6);  // 600 units a second when let go
    EXPECT_GT(scroll->velocity().y, 300);
    float last = y();
    float lastStep = 1e9f;
    int frames = 0;
    // The cap of 600 frames, ten seconds, ends the loop if the velocity never reaches zero.
    while (scroll->velocity().y != 0 && frames < 600) {
        Step();
        const float moved = y() - last;
        // The frame the speed falls under one unit a second it stops where it is.
        if (scroll->velocity().y != 0) {
            EXPECT_GT(moved, 0) << "frame " << frames;
        }
        EXPECT_LE(moved, lastStep + 1e-3f) << "frame " << frames;
        lastStep = moved;
        last = y();
        ++frames;
    }
    EXPECT_LT(frames, 600) << "the glide ends";
    // The drag alone leaves y() at 60, so the rest came from the glide; staying under 800 shows
    // that it slowed by itself and was not stopped by the end.
    EXPECT_GT(y(), 100) << "it glided past where it was let go";
    EXPECT_LT(y(), 800);
}

TEST_F(ScrollRectTest, FastFlingStopsAtTheFarEnd) {
    for (ScrollMovement m : {ScrollMovement::Elastic, ScrollMovement::Clamped}) {
        scroll->SetMovementType(m);
        scroll->SetVerticalNormalizedPosition(1);
        // Six frames of 60 units drag 360 and leave about 3600 units a second to carry the list
        // over the remaining 440.
        Drag(110, 60, 6);
        Step(300);
        EXPECT_NEAR(y(), 800, 0.5f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);
        EXPECT_EQ(scroll->velocity(), Vector2{});
    }
}

TEST_F(ScrollRectTest, GlideRunsInPauseAndStopsOnPress) {
    engine.time().SetTimeScale(0);
    Drag(150, 10, 6);
    const float released = y();
    Step(5);
    EXPECT_GT(y(), released) << "unscaled time";
    Down({300, 300});
    EXPECT_EQ(scroll->velocity(), Vector2{}) << "a press catches the list";
    const float caught = y();
    Step(5);
    EXPECT_EQ(y(), caught);
    Up({300, 300});
}

TEST_F(ScrollRectTest, ButtonInTheListClicksOnTapButNotOnDrag) {
    // The item fills the top 200 units of the content, which puts it at 300 to 500 on the canvas,
    // under the presses at 400.
    GameObject& item = Box("Item", 0, 1000, 400, 200, &content->gameObject()).gameObject();
    auto& button = item.AddComponent<Button>();
    int clicks = 0, releases = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.onReleased.AddListener([&] { ++releases; });
    Step();

    Tap({300, 400});
    EXPECT_EQ(clicks, 1);
    Drag(400, -20, 3);
    EXPECT_EQ(clicks, 1) << "the drag took the pointer over";
    // One release comes from the tap and one from the drag taking over; lifting the pointer
    // afterwards adds none.
    EXPECT_EQ(releases, 2) << "the button let go when the drag began";
}

TEST_F(ScrollRectTest, SidewaysAndShortContent) {
    scroll->SetInertia(false);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    content->SetSizeDelta({1200, 400});
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f) << "starts at the left";
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().x, -800, 0.01f);

    content->SetAnchoredPosition({0, 0});
    Down({450, 300});
    MoveTo({438, 300});
    // Four moves of 50 to the left scroll 200 of 800 units, or 0.25.
    for (int i = 0; i < 4; ++i) MoveTo({438 - 50.0f * (i + 1), 300});
    Up({238, 300});
    EXPECT_NEAR(content->anchoredPosition().x, -200, 0.01f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f) << "the locked axis stays";
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-4f);

    // A list shorter than its view rests at its top however it is pulled.
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    content->SetSizeDelta({400, 200});
    content->SetAnchoredPosition({0, 0});
    Drag(150, 25, 4);
    Step(120);
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ScrollingToAnEndLaysOutSlotsAddedThisFrame) {
    auto& list = content->gameObject().AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(0);
    auto& fitter = content->gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    for (int i = 0; i < 20; ++i) Rect("Slot", {0, 1}, {0, 1}, {0, 1}, {400, 100}, {}, &content->gameObject());
    // The slots are not laid out yet, so this call has to update the layout before it measures: 20
    // slots of 100 make 2000, less the view's 400 gives 1600.
    scroll->SetVerticalNormalizedPosition(0);  // no frame in between
    EXPECT_NEAR(content->size().y, 2000, 0.01f);
    EXPECT_NEAR(y(), 1600, 0.01f);
}

TEST_F(ScrollRectTest, DestroyedContentStopsTheView) {
    // The pointer is still down when the content goes, so the next frame and the later release
    // both run without it.
    Drag(150, 10, 6, false);
    engine.Destroy(content->gameObject());
    Step();
    EXPECT_EQ(scroll->content(), nullptr);
    Up({300, 222});
    Step(10);
    EXPECT_EQ(scroll->normalizedPosition(), Vector2{});
}

TEST_F(ScrollRectTest, ValueChangedReportsWhenContentMoves) {
    std::vector<float> seen;
    scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p.y); });
    Step(3);
    EXPECT_TRUE(seen.empty());
    scroll->SetInertia(false);
    // Five moves of 80 scroll 400 of 800 units, so the last report is 0.5.
    Drag(150, 80, 5);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace ui_test
