/*
 * Checks which object a pointer hits and which events reach it. The first tests query the raycast
 * directly; the others submit presses, moves and releases and compare the log of the handlers.
 * They also cover objects that vanish during a press, an event system switched off, and several
 * pointers at once.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "EventFixture.h"

namespace ui_test {
namespace {

using EventSystemTest = EventTest;

TEST_F(EventSystemTest, HitsTheTopmostGraphic) {
    Image& back = Box("Back", 0, 0, 600, 600);
    Image& child = Box("Child", 100, 100, 100, 100, &back.gameObject());
    // Overlaps Back between x 400 and 600, so the probe at x 450 lies in both and only the draw
    // order decides.
    Box("Later", 400, 0, 400, 200);
    GameObject& top = engine.CreateGameObject("Top");
    // Back also covers the place of the overlay, so a hit on the overlay shows that the sort order
    // of the canvas comes before the order of siblings.
    top.AddComponent<Canvas>().SetSortOrder(1);
    Box("Overlay", 0, 500, 100, 100, &top);
    Image& noTarget = Box("Decoration", 0, 0, 50, 50);
    noTarget.SetRaycastTarget(false);

    struct Case {
        Vector2 at;
        const char* want;  // nullptr: nothing
    };
    const Case cases[] = {
        {{10, 10}, "Back"},            // the decoration over it is no raycast target
        {{150, 150}, "Child"},         // a child is drawn over its parent
        {{450, 100}, "Later"},         // a later sibling over an earlier one
        {{50, 550}, "Overlay"},        // the higher canvas first
        {{900, 600}, nullptr},
    };
    for (const Case& c : cases) {
        GameObject* hit = HitAt(c.at);
        if (!c.want) {
            EXPECT_EQ(hit, nullptr) << c.at.x << "," << c.at.y;
        } else {
            ASSERT_NE(hit, nullptr) << c.want;
            EXPECT_EQ(hit->name(), c.want);
        }
    }

    child.gameObject().SetActive(false);
    EXPECT_EQ(HitAt({150, 150})->name(), "Back") << "an inactive graphic is not hit";
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatBlocks) {
    Box("Back", 0, 0, 1280, 720);
    Image& panel = Box("Panel", 100, 100, 400, 400);
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    Image& inside = Box("Inside", 0, 0, 100, 100, &panel.gameObject());
    Image& viewport = Box("Viewport", 700, 100, 200, 200);
    viewport.gameObject().AddComponent<RectMask>();
    // Content spans x 600 to 1000 on the canvas but its viewport only 700 to 900. The probe at x
    // 650 is inside the content yet outside the mask, and falls through to Back.
    Box("Content", -100, -100, 400, 400, &viewport.gameObject());

    EXPECT_EQ(HitAt({150, 150})->name(), "Inside");
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({150, 150})->name(), "Back") << "a group that lets pointers through";
    // {300, 300} is on the panel but outside Inside, so the panel itself lets the pointer through
    // as well.
    EXPECT_EQ(HitAt({300, 300})->name(), "Back");

    auto& own = inside.gameObject().AddComponent<CanvasGroup>();
    // The parent group still lets pointers through at this point; only this flag makes Inside
    // block.
    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(HitAt({150, 150})->name(), "Inside") << "a group that ignores its parents blocks again";

    group.SetBlocksRaycasts(true);
    group.SetAlpha(0);
    EXPECT_EQ(HitAt({300, 300})->name(), "Panel") << "an invisible panel still blocks";

    EXPECT_EQ(HitAt({750, 150})->name(), "Content");
    EXPECT_EQ(HitAt({650, 150})->name(), "Back") << "content outside its mask is not hit";
}

TEST_F(EventSystemTest, RoutesPressReleaseClickAndEnterExit) {
    std::vector<std::string> log;
    Image& parent = Box("Parent", 0, 0, 600, 600);
    parent.gameObject().AddComponent<EventLog>(&log);
    Box("Icon", 100, 100, 100, 100, &parent.gameObject());  // no handler: events bubble to Parent
    Image& other = Box("Other", 800, 0, 200, 200);
    other.gameObject().AddComponent<EventLog>(&log);

    // A lifted finger no longer hovers, so the tap ends with an exit after the click.
    Tap({150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"Parent:enter", "Parent:down", "Parent:up", "Parent:click", "Parent:exit"}));

    log.clear();
    Down({150, 150});
    // The move changes what is hovered but not what was pressed. That is why "up" still goes to
    // Parent after its exit, while Other gets only enter and exit.
    MoveTo({900, 100});
    Up({900, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"Parent:enter", "Parent:down", "Parent:exit", "Other:enter",
                                             "Parent:up", "Other:exit"}))
        << "released elsewhere: no click on either";

    log.clear();
    // Submitted directly, so y is already in pixels: 600 down is 120 up on the canvas, inside
    // Parent.
    events->Submit({PointerPhase::Move, 0, {100, 600}});  // the mouse hovers without a press
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Parent:enter"}));
}

TEST_F(EventSystemTest, DropsObjectsThatLeaveTheUi) {
    std::vector<std::string> log;
    Image& a = Box("A", 0, 0, 200, 200);
    a.gameObject().AddComponent<EventLog>(&log);
    Down({100, 100});
    engine.Destroy(a.gameObject());
    Step();
    // The release finds nothing at this point: neither "up" nor "exit" may reach the destroyed
    // object.
    Up({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down"})) << "nothing reaches a destroyed object";

    log.clear();
    Image& b = Box("B", 0, 0, 200, 200);
    b.gameObject().AddComponent<EventLog>(&log);
    Down({100, 100});
    b.gameObject().SetActive(false);
    // This frame passes while B is hidden, and the press is dropped. Once B is back, the release
    // only enters and exits it, without "up" or "click".
    Step();
    b.gameObject().SetActive(true);
    Up({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"B:enter", "B:down", "B:enter", "B:exit"}))
        << "a press is forgotten once its object was hidden";
}

TEST_F(EventSystemTest, TurnedOffMidPressForgetsEveryPointer) {
    std::vector<std::string> log;
    Box("A", 0, 0, 200, 200).gameObject().AddComponent<EventLog>(&log);
    Down({100, 100}, 3);
    events->SetEnabled(false);
    // Pixel y 620 is canvas y 100, so this would have released the press on A if the event system
    // had been on.
    events->Submit({PointerPhase::Up, 3, {100, 620}});  // dropped: nobody listens now
    Step();
    events->SetEnabled(true);
    // The press was forgotten, so this late release gives a fresh enter and exit but no "up" and
    // no click.
    Up({100, 100}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:enter", "A:exit"}));
    EXPECT_FALSE(events->pointer(3)->pressed);
}

TEST_F(EventSystemTest, TwoFingersKeepTheirOwnPresses) {
    std::vector<std::string> log;
    Box("Left", 0, 0, 200, 200).gameObject().AddComponent<EventLog>(&log);
    Box("Right", 800, 0, 200, 200).gameObject().AddComponent<EventLog>(&log);
    // Both presses are held at once. Lifting the first finger clicks and leaves Left alone, while
    // Right waits for its own finger.
    Down({100, 100}, 1);
    Down({900, 100}, 2);
    Up({100, 100}, 1);
    Up({900, 100}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Left:enter", "Left:down", "Right:enter", "Right:down", "Left:up",
                                             "Left:click", "Left:exit", "Right:up", "Right:click", "Right:exit"}));
    // The id has no pointer slot, so the event must be dropped without creating one.
    events->Submit({PointerPhase::Down, 99, {0, 0}});
    Step();  // an id out of range is ignored
    EXPECT_EQ(events->pointer(99), nullptr);
}

}  // namespace
}  // namespace ui_test
