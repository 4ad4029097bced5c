/*
 * Checks where list and grid layouts put their children and how large they want to be. The fixture
 * makes a container and adds children of chosen sizes; layout then runs in a frame step or through
 * an explicit rebuild. Positions are compared from the container's upper-left corner with y down,
 * so the expected numbers read like the layout settings.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ListLayoutGroup.h"
#include "UiFixture.h"

namespace ui_test {
namespace {

// A container whose top-left corner is at (100, 600) on the canvas, 450 wide, 400 high.
class LayoutTest : public UiTest {
protected:
    // The pivot is the upper-left corner, so that corner stays put when a fitter changes the
    // height. TopLeftOf depends on this, as it uses 100 and 600 as fixed numbers.
    LayoutTest() { box = &Rect("Box", {0, 0}, {0, 0}, {0, 1}, {450, 400}, {100, 600}); }

    RectTransform& Child(Vector2 size, bool active = true) {
        RectTransform& c = Rect("Child", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {}, &box->gameObject());
        c.gameObject().SetActive(active);
        return c;
    }
    // The child's upper-left corner from the container's upper-left corner, y down.
    Vector2 TopLeftOf(const RectTransform& c) const {
        const RectF w = c.worldRect();
        // World y points up, so the child's top edge is y + h; taking it from 600 gives the
        // distance down.
        return {w.x - 100, 600 - (w.y + w.h)};
    }
    static void ExpectAt(Vector2 got, Vector2 want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 0.01f) << what;
        EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    }

    RectTransform* box = nullptr;
};

TEST_F(LayoutTest, VerticalListStacksActiveChildrenAndTheFitterSizesTheBox) {
    auto& list = box->gameObject().AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(10);
    list.SetPadding({10, 0, 5, 0});
    RectTransform& a = Child({100, 50});
    RectTransform& b = Child({200, 30});
    // Inactive and far larger than the others, so any room kept for it would show in the positions
    // and the height.
    Child({999, 999}, false);
    RectTransform& c = Child({150, 40});
    auto& fitter = box->gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    Step();
    ExpectAt(TopLeftOf(a), {10, 5}, "first");
    ExpectAt(TopLeftOf(b), {10, 65}, "second below the first and the spacing");
    ExpectAt(TopLeftOf(c), {10, 105}, "a hidden child takes no room");
    // Top padding 5, heights 50 + 30 + 40 and two gaps of 10 make 145.
    EXPECT_NEAR(box->size().y, 145, 0.01f);
    EXPECT_NEAR(box->size().x, 450, 0.01f) << "the width is not fitted";

    list.SetChildAlignment(TextAnchor::UpperRight);
    // Children keep their own widths, so right alignment puts b at 450 - 200 = 250.
    list.SetControlChildSize(false);
    LayoutGroup::Rebuild(*box);  // no frame needed
    ExpectAt(TopLeftOf(b), {250, 65}, "aligned right");
    list.SetControlChildSize(true);
    LayoutGroup::Rebuild(*box);
    // The width of 450 less the left padding of 10.
    EXPECT_NEAR(a.size().x, 440, 0.01f) << "stretched across the padding";
}

TEST_F(LayoutTest, GridPlacesCellsByItsConstraint) {
    auto& grid = box->gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    struct Case {
        GridLayoutGroup::Constraint constraint;
        GridLayoutGroup::Axis axis;
        int count;
        TextAnchor alignment;
        int children;
        // Index of the child whose place is checked, counted from 0. With cells of 100 and gaps of
        // 10, each column or row starts 110 after the last; child 4 in three columns is at column
        // 1, row 1, so {110, 110}.
        int probe;
        Vector2 at;
        Vector2 preferred;
        const char* what;
    };
    using C = GridLayoutGroup::Constraint;
    using A = GridLayoutGroup::Axis;
    const Case cases[] = {
        {C::FixedColumnCount, A::Horizontal, 3, TextAnchor::UpperLeft, 7, 4, {110, 110}, {320, 320}, "row 2, column 2"},
        {C::FixedColumnCount, A::Horizontal, 3, TextAnchor::UpperLeft, 7, 6, {0, 220}, {320, 320}, "the seventh opens row 3"},
        {C::Flexible, A::Horizontal, 1, TextAnchor::UpperLeft, 7, 4, {0, 110}, {430, 210}, "four fit in 450"},
        {C::Flexible, A::Horizontal, 1, TextAnchor::UpperCenter, 2, 0, {120, 0}, {210, 100}, "a short row centred"},
        {C::FixedRowCount, A::Vertical, 2, TextAnchor::UpperLeft, 5, 3, {110, 110}, {320, 210}, "filled by columns"},
    };
    for (const Case& c : cases) {
        // Clears the children of the previous case from last to first, so the indexes still to
        // visit stay right even if a child leaves the list at once.
        for (int i = box->transform().childCount() - 1; i >= 0; --i) engine.Destroy(box->transform().GetChild(i).gameObject());
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.count);
        grid.SetStartAxis(c.axis);
        grid.SetChildAlignment(c.alignment);
        std::vector<RectTransform*> made;
        // A size unlike the cell's, so the size check below passes only if the grid has set it.
        for (int i = 0; i < c.children; ++i) made.push_back(&Child({7, 7}));
        Step();
        ExpectAt(TopLeftOf(*made[static_cast<size_t>(c.probe)]), c.at, c.what);
        EXPECT_EQ(made[0]->size(), Vector2(100, 100)) << "cells set the size";
        const Vector2 preferred = grid.PreferredSize();
        EXPECT_NEAR(preferred.x, c.preferred.x, 0.01f) << c.what;
        EXPECT_NEAR(preferred.y, c.preferred.y, 0.01f) << c.what;
    }
}

}  // namespace
}  // namespace ui_test
