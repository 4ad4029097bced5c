/*
 * Draws labels through LabelTextDrawer and checks where the ink lands, when a label's picture is
 * rendered again, and when an idle label is released. The drawer finds a label's TextLabelCache by
 * its key, so the tests reuse a key to reach the same cached label and draw a second key to let
 * the first go idle. DrawText brings a label up to date, and EndFrame closes each frame of the
 * idle count.
 */
#include "engine/text/LabelTextDrawer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "SystemFonts.h"

namespace engine {
namespace {

class LabelTextDrawerTest : public ::testing::Test {
protected:
    // Design space (y up) onto a 640 x 360 output at scale s.
    static UiTextDraw Label(std::string_view text, float s = 1) {
        UiTextDraw d;
        d.text = text;
        d.fontSize = 24;
        d.rect = RectF{0, 0, 200, 60};
        // Maps x to s*x + 20 and y to 300 - s*y, so the 60-high rect covers screen y 240 to 300 at
        // scale 1 and 180 to 300 at scale 2.
        d.toScreen = Affine2{s, 0, 0, -s, 20, 300};
        d.key = 7;
        return d;
    }
    int InkIn(RectI area) {
        auto pixels = renderer_->ReadPixels(area);
        int ink = 0;
        const auto* p = static_cast<const uint8_t*>(pixels->pixels);
        for (int i = 0; i < pixels->w * pixels->h; ++i) ink += p[i * 4] > 100;
        return ink;
    }

    FontLibrary& fonts_ = test::SystemFonts();
    std::unique_ptr<Renderer> renderer_ = CreateOffscreenRenderer(640, 360);
    // Declared after the renderer so that it is destroyed first, while the renderer its labels
    // drew with still exists.
    LabelTextDrawer drawer_{fonts_};
};

TEST_F(LabelTextDrawerTest, DrawsTheLabelInItsBox) {
    renderer_->BeginFrame();
    renderer_->Clear(Color::Black());
    UiTextDraw d = Label("Hello");
    d.alignment = TextAnchor::LowerRight;
    drawer_.DrawText(*renderer_, d);
    renderer_->EndFrame();
    // The box spans x 20..220 and y 240..300 on screen; lower right puts the ink at its end.
    EXPECT_GT(InkIn({150, 260, 70, 40}), 20);
    EXPECT_EQ(InkIn({20, 240, 100, 60}), 0);
    EXPECT_EQ(InkIn({0, 0, 640, 238}), 0);
}

TEST_F(LabelTextDrawerTest, RedrawsOnlyWhatChanged) {
    UiTextDraw d = Label("Score 10");
    drawer_.DrawText(*renderer_, d);
    const TextLabelCache* cache = drawer_.label(7);
    ASSERT_NE(cache, nullptr);
    d.color.a = 0.3f;  // a fade
    drawer_.DrawText(*renderer_, d);
    // Alpha has to be applied when the picture is drawn, not baked into it, or each step of a fade
    // would render the label again.
    EXPECT_EQ(cache->renderCount(), 1);
    d.color = Color(1, 0, 0, 1);
    drawer_.DrawText(*renderer_, d);
    EXPECT_EQ(cache->renderCount(), 2);
    drawer_.SetLanguage("ko");
    drawer_.DrawText(*renderer_, d);
    EXPECT_EQ(cache->renderCount(), 3);

    // Twice the scale: twice the pixel size.
    UiTextDraw big = Label("Score 10", 2);
    drawer_.DrawText(*renderer_, big);
    EXPECT_EQ(cache->layout().runs[0].style.size, 48);
}

TEST_F(LabelTextDrawerTest, UnusedLabelsGiveTheirPictureBackThenAreDropped) {
    drawer_.SetKeepFrames(100);
    drawer_.DrawText(*renderer_, Label("a"));
    UiTextDraw other = Label("b");
    other.key = 8;
    auto frames = [&](int n) {
        for (int frame = 0; frame < n; ++frame) {
            drawer_.DrawText(*renderer_, other);
            drawer_.EndFrame();
        }
    };
    frames(240);
    ASSERT_NE(drawer_.label(7), nullptr) << "kept for its return";
    EXPECT_EQ(drawer_.label(7)->texture(), nullptr) << "but its picture is given back";
    EXPECT_NE(drawer_.label(8)->texture(), nullptr);
    drawer_.DrawText(*renderer_, Label("a"));
    EXPECT_NE(drawer_.label(7)->texture(), nullptr) << "drawn again when it comes back";
    // Drawing label 7 again restarted its idle time, so the full span has to pass once more; the
    // 120 extra frames leave slack for the moment of the drop.
    frames(100 * LabelTextDrawer::kForgetAfterKeeps + 120);
    EXPECT_EQ(drawer_.label(7), nullptr);
    EXPECT_EQ(drawer_.labelCount(), 1u);
}

}  // namespace
}  // namespace engine
