/*
 * Gives the UI tests an engine with a root canvas to hang rectangles from, compares rectangles
 * within a tolerance and advances time in fixed frames.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

using namespace engine;

inline void ExpectRect(const RectF& got, const RectF& want, const char* what, float eps = 0.01f) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.w, want.w, eps) << what;
    EXPECT_NEAR(got.h, want.h, eps) << what;
}

// An engine with one root canvas on a screen of the given size.
class UiTest : public ::testing::Test {
protected:
    explicit UiTest(PixelSize screen = {1280, 720}) {
        GameObject& root = engine.CreateGameObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetScreenSize(screen);
        canvasRect = root.GetComponent<RectTransform>();
    }

    // A rectangle under parent (the canvas when null): anchors, pivot, size and position.
    RectTransform& Rect(const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 sizeDelta, Vector2 anchored = {}, GameObject* parent = nullptr) {
        GameObject& g = engine.CreateGameObject(name, parent ? parent : &canvas->gameObject());
        auto& rt = g.AddComponent<RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(sizeDelta);
        rt.SetAnchoredPosition(anchored);
        return rt;
    }

    void Step(int frames = 1) {
        // The fixed 1/60 second makes speeds predictable: content dragged 10 units a frame moves
        // at 600 units a second.
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
    }

    // A base-class member, so it outlives the members of derived fixtures, such as a render pass
    // built on it. canvas and canvasRect point at its objects and must not be used once those are
    // destroyed.
    Engine engine;
    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
};

}  // namespace ui_test
