/*
 * Builds the gallery in a headless loop, runs two frames and reads the resulting world rectangles
 * to check the layout. The tests cover panels against the screen and each other, the order of the
 * list's rows, and each label's picture against its box. Small rectangle helpers do the comparing,
 * and two recursive walks go down the object tree, one checking containment and one collecting
 * labels. Only the label test turns drawing on, since it needs the pictures that drawing makes.
 */
#include <cstdio>
#include <vector>

#include "GalleryFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/text/TextLabelCache.h"

namespace zuli::app {
namespace {

// The object must have a RectTransform, as the result of GetComponent is dereferenced unchecked.
// ExpectContained tests for one before it calls this.
engine::RectF WorldRect(engine::GameObject& g) { return g.GetComponent<engine::RectTransform>()->worldRect(); }

// The slack of half a unit on each side absorbs rounding: against an outer left edge at 0, an
// inner edge at -0.4 passes and one at -0.6 fails.
bool Inside(const engine::RectF& inner, const engine::RectF& outer, float eps = 0.5f) {
    return inner.x >= outer.x - eps && inner.y >= outer.y - eps && inner.x + inner.w <= outer.x + outer.w + eps &&
           inner.y + inner.h <= outer.y + outer.h + eps;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 100 and one starting at 100 are apart.
bool Overlap(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const engine::RectF& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f x %.1f)", r.x, r.y, r.w, r.h);
    return text;
}

// Everything below a panel stays within it, except what a mask cuts (the scroll list).
void ExpectContained(engine::GameObject& object, const engine::RectF& bounds, const std::string& path) {
    for (engine::Transform* child : object.transform().children()) {
        engine::GameObject& g = child->gameObject();
        // A child without a RectTransform has no rectangle to test, and its whole subtree is
        // passed over with it.
        if (!g.GetComponent<engine::RectTransform>()) continue;
        const engine::RectF r = WorldRect(g);
        const std::string where = path + "/" + g.name();
        EXPECT_TRUE(Inside(r, bounds)) << where << " " << Describe(r) << " leaves " << Describe(bounds);
        // The child's own rectangle becomes the bound for the next level, so each object is held
        // to its direct parent. An object with a mask is itself checked, but the walk stops there.
        if (!g.GetComponent<engine::RectMask>()) ExpectContained(g, r, where);
    }
}

TEST_F(GalleryTest, PanelsShareTheScreenWithoutOverlapAndHoldTheirParts) {
    Open();
    ASSERT_TRUE(started) << startError;
    Frames(2);
    const engine::RectF screen{0, 0, 1280, 720};
    std::vector<engine::GameObject*> panels;
    for (engine::Transform* child : gallery->root()->transform().children()) panels.push_back(&child->gameObject());
    ASSERT_GE(panels.size(), 6u);
    for (size_t i = 0; i < panels.size(); ++i) {
        const engine::RectF r = WorldRect(*panels[i]);
        EXPECT_TRUE(Inside(r, screen)) << panels[i]->name() << " " << Describe(r);
        // Starting at i + 1 compares each pair once and never a panel with itself.
        for (size_t j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(Overlap(r, WorldRect(*panels[j]))) << panels[i]->name() << " and " << panels[j]->name();
        ExpectContained(*panels[i], r, panels[i]->name());
    }
}

TEST_F(GalleryTest, ScrollListHoldsEveryRowInOrder) {
    Open();
    ASSERT_TRUE(started) << startError;
    Frames(2);
    engine::GameObject* content = gallery->root()->FindChild("ScrollPanel/Scroll/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->transform().children().size(), static_cast<size_t>(Gallery::kRows));
    const engine::RectF list = WorldRect(*content);
    // World y grows upwards, so y + h is a top edge. Starting one unit above the list's top lets a
    // first row that is flush with it pass the strict comparison. From then on this holds the
    // bottom edge of the row before, so each row has to lie wholly below its predecessor.
    float lastTop = list.y + list.h + 1;
    for (engine::Transform* row : content->transform().children()) {
        const engine::RectF r = WorldRect(row->gameObject());
        EXPECT_TRUE(Inside(r, list)) << row->gameObject().name() << " " << Describe(r) << " in " << Describe(list);
        EXPECT_LT(r.y + r.h, lastTop) << row->gameObject().name() << " below the one before";
        lastTop = r.y;
    }
}

// Appends in depth-first order, a parent before its children, and goes on below objects that have
// a Text themselves.
void CollectTexts(engine::GameObject& g, std::vector<engine::GameObject*>& out) {
    if (g.GetComponent<engine::Text>()) out.push_back(&g);
    for (engine::Transform* child : g.transform().children()) CollectTexts(child->gameObject(), out);
}

// Every language's line (and every other label) is drawn whole inside its box: nothing runs
// past the edge of a panel at the reference size.
TEST_F(GalleryTest, EveryLabelFitsItsBox) {
    Open();
    ASSERT_TRUE(started) << startError;
    // The labels' pictures are made as they are drawn; a headless loop draws only when asked.
    loop->SetDrawing(true);
    Frames(2);
    std::vector<engine::GameObject*> labels;
    CollectTexts(*gallery->root(), labels);
    ASSERT_GE(labels.size(), 13u + Gallery::kRows);
    // Rows scrolled out of the list's view are not drawn at all.
    const engine::RectF view = WorldRect(*gallery->root()->FindChild("ScrollPanel/Scroll"));
    for (engine::GameObject* g : labels) {
        // Only labels that sit directly in a row, two levels below Content, are excused when out
        // of view. A label anywhere else must have been drawn, so a missing picture there still
        // fails. The grandparent is tested for null before its name is read.
        if (!Overlap(WorldRect(*g), view) && g->transform().parent()->parent() &&
            g->transform().parent()->parent()->gameObject().name() == "Content")
            continue;
        const engine::TextLabelCache* picture = loop->textDrawer().label(g->id());
        ASSERT_NE(picture, nullptr) << g->name() << " was not drawn";
        ASSERT_NE(picture->texture(), nullptr) << g->name();
        const engine::RectF box = WorldRect(*g);
        EXPECT_GE(picture->drawX(), 0) << g->name();
        // Adding 0.5 before the cast rounds the box to whole pixels, so a width of 99.6 allows
        // 100. The height check below rounds the same way and grants two pixels more.
        EXPECT_LE(picture->drawX() + picture->pictureWidth(), static_cast<int>(box.w + 0.5f))
            << g->name() << ": " << g->GetComponent<engine::Text>()->text();
        EXPECT_LE(picture->drawY() + picture->pictureHeight(), static_cast<int>(box.h + 0.5f) + 2) << g->name();
    }
}

}  // namespace
}  // namespace zuli::app
