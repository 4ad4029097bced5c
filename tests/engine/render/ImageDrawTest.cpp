#include "engine/render/ImageDraw.h"

#include <array>

#include "RenderFixture.h"

namespace render_test {
namespace {

// A renderer and a cache of its own: the image helpers need no engine.
class ImageDrawTest : public ::testing::Test {
protected:
    ImageDrawTest() : renderer(CreateOffscreenRenderer(100, 100)), sprites(*renderer) {
        assets.Put("red.svg", SolidSvg("#ff0000"));
        assets.Put("wide.svg", SolidSvg("#ff0000", 100, 50));
        assets.Put("split.svg", SplitSvg("#ff0000", "#0000ff"));
        // 30 x 30: a 10-pixel blue frame around a red centre.
        assets.Put("panel.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30' viewBox='0 0 30 30'>"
                   "<rect width='30' height='30' fill='#0000ff'/>"
                   "<rect x='10' y='10' width='10' height='10' fill='#ff0000'/></svg>");
        sprites.SetAssets(&assets);
    }

    SurfacePtr Draw(const std::function<void()>& draw) {
        renderer->BeginFrame();
        renderer->Clear(Color::Black());
        draw();
        SurfacePtr s = renderer->ReadPixels();
        renderer->EndFrame();
        return s;
    }

    engine::MemoryAssetSource assets;
    std::unique_ptr<Renderer> renderer;
    SpriteCache sprites;
};

TEST_F(ImageDrawTest, FilledCoversTheRightPart) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        RectI covered;
    };
    using namespace FillOrigin;
    const Case cases[] = {
        {FillMethod::Horizontal, Left, true, 0.25f, {10, 10, 20, 80}},
        {FillMethod::Horizontal, Left, true, 0.5f, {10, 10, 40, 80}},
        {FillMethod::Horizontal, Right, true, 0.5f, {50, 10, 40, 80}},
        {FillMethod::Horizontal, Right, true, 1, {10, 10, 80, 80}},
        {FillMethod::Vertical, Bottom, true, 0.25f, {10, 70, 80, 20}},
        {FillMethod::Vertical, Top, true, 0.5f, {10, 10, 80, 40}},
        {FillMethod::Vertical, Bottom, true, 1, {10, 10, 80, 80}},
        {FillMethod::Radial360, RadialBottom, true, 0.25f, {10, 50, 40, 40}},   // bottom to left
        {FillMethod::Radial360, RadialBottom, false, 0.25f, {50, 50, 40, 40}},  // bottom to right
        {FillMethod::Radial360, RadialTop, true, 0.5f, {50, 10, 40, 80}},       // right half
        {FillMethod::Radial360, RadialLeft, true, 0.5f, {10, 10, 80, 40}},      // top half
        {FillMethod::Radial360, RadialRight, false, 0.5f, {10, 10, 80, 40}},    // top half
        {FillMethod::Radial360, RadialRight, true, 1, {10, 10, 80, 80}},
    };
    const Texture* red = sprites.Get("red.svg", 80);
    ASSERT_NE(red, nullptr);
    for (const Case& c : cases) {
        FillSettings fill{c.method, c.origin, c.amount, c.clockwise};
        SurfacePtr frame = Draw([&] { DrawImageFilled(*renderer, *red, {10, 10, 80, 80}, fill, Color::White()); });
        const RectI& r = c.covered;
        const int inside = CountNear(*frame, r, kRed, 40);
        const int total = CountNear(*frame, {0, 0, 100, 100}, kRed, 40);
        // Triangle edges may take or leave one row of pixels along a cut.
        const int edge = r.w + r.h;
        EXPECT_GE(inside, r.w * r.h - edge) << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
        EXPECT_LE(total - inside, edge) << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
    SurfacePtr empty = Draw([&] {
        DrawImageFilled(*renderer, *red, {10, 10, 80, 80}, {FillMethod::Radial360, 0, 0, true}, Color::White());
    });
    EXPECT_EQ(CountNear(*empty, {0, 0, 100, 100}, kRed), 0);
}

TEST_F(ImageDrawTest, RadialFillAtAnEighthStopsOnTheDiagonal) {
    const Texture* red = sprites.Get("red.svg", 80);
    FillSettings fill{FillMethod::Radial360, FillOrigin::RadialTop, 0.125f, true};
    SurfacePtr frame = Draw([&] { DrawImageFilled(*renderer, *red, {10, 10, 80, 80}, fill, Color::White()); });
    // From 12 o'clock clockwise to the upper-right corner: above the diagonal, right of centre.
    EXPECT_TRUE(Near(PixelAt(*frame, 60, 20), kRed, 40));
    EXPECT_TRUE(Near(PixelAt(*frame, 80, 40), kBlack));
    EXPECT_TRUE(Near(PixelAt(*frame, 40, 20), kBlack));
}

TEST_F(ImageDrawTest, NineSliceKeepsCornersUnscaled) {
    const SpriteId panel = sprites.Find("panel.svg");
    const auto art = sprites.NativeSize(panel);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->width, 30);
    const Texture* texture = sprites.Get(panel, 30);
    ASSERT_NE(texture, nullptr);

    // Probes keep a few pixels from each cut: filtering blends the texels on either side.
    struct Probe {
        int x, y;
        Rgba want;
    };
    struct Case {
        RectF dest;
        float borderScale;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // 100 x 60 at (0, 20): a stretched frame would be 33 wide; it stays 10.
        {{0, 20, 100, 60}, 1, {{5, 25, kBlue}, {95, 75, kBlue}, {20, 50, kRed}, {80, 50, kRed}, {50, 25, kBlue},
                                {50, 42, kRed}, {50, 75, kBlue}, {50, 5, kBlack}}},
        // Twice the canvas scale: corners 20 pixels.
        {{0, 20, 100, 60}, 2, {{15, 50, kBlue}, {85, 50, kBlue}, {50, 35, kBlue}, {30, 50, kRed}}},
        // Too small for its borders: they shrink in proportion and meet.
        {{40, 40, 10, 10}, 1, {{41, 41, kBlue}, {48, 48, kBlue}, {45, 45, kBlue}, {52, 45, kBlack}}},
    };
    for (const Case& c : cases) {
        SlicedSettings sliced{{10, 10, 10, 10}, *art, c.borderScale, true};
        SurfacePtr frame = Draw([&] { DrawImageSliced(*renderer, *texture, c.dest, sliced, Color::White()); });
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(PixelAt(*frame, p.x, p.y), p.want, 40))
                << "scale " << c.borderScale << " at " << p.x << "," << p.y << ": " << PixelAt(*frame, p.x, p.y);
    }
    SlicedSettings hollow{{10, 10, 10, 10}, *art, 1, false};
    SurfacePtr frame = Draw([&] { DrawImageSliced(*renderer, *texture, {0, 20, 100, 60}, hollow, Color::White()); });
    EXPECT_TRUE(Near(PixelAt(*frame, 50, 50), kBlack)) << "no centre without fillCenter";
    EXPECT_TRUE(Near(PixelAt(*frame, 5, 50), kBlue));
}

TEST_F(ImageDrawTest, SimpleStretchesOrKeepsAspect) {
    const Texture* wide = sprites.Get("wide.svg", 40);
    ASSERT_NE(wide, nullptr);
    SurfacePtr stretched = Draw([&] { DrawImageSimple(*renderer, *wide, {10, 10, 80, 80}, Color::White()); });
    EXPECT_EQ(CountNear(*stretched, {0, 0, 100, 100}, kRed), 80 * 80);
    SurfacePtr kept = Draw([&] { DrawImageSimple(*renderer, *wide, {10, 10, 80, 80}, Color::White(), true); });
    EXPECT_EQ(CountNear(*kept, {10, 30, 80, 40}, kRed), 80 * 40);
    EXPECT_EQ(CountNear(*kept, {0, 0, 100, 100}, kRed), 80 * 40);
    SurfacePtr tinted = Draw([&] { DrawImageSimple(*renderer, *wide, {10, 10, 80, 80}, {1, 1, 1, 0.5f}); });
    EXPECT_TRUE(Near(PixelAt(*tinted, 50, 50), {128, 0, 0, 255}, 3));
}

TEST_F(ImageDrawTest, MeshRectanglesDrawAsTheirTriangles) {
    // A rectangle mesh is drawn as a copy; the same area as a fan of four triangles is not.
    const Texture* split = sprites.Get("split.svg", 40);
    ASSERT_NE(split, nullptr);
    const Color tint{1, 1, 1, 0.5f};
    const RectF r{10.3f, 20.6f, 50, 40};
    const Vector2 uv0{0.25f, 0}, uv1{1, 1};
    const std::array<Vertex, 5> v{{
        {{r.x, r.y + r.h}, tint, {uv0.x, uv1.y}},
        {{r.x, r.y}, tint, uv0},
        {{r.x + r.w, r.y}, tint, {uv1.x, uv0.y}},
        {{r.x + r.w, r.y + r.h}, tint, uv1},
        {{r.x + r.w / 2, r.y + r.h / 2}, tint, {(uv0.x + uv1.x) / 2, (uv0.y + uv1.y) / 2}},
    }};
    const std::array<int, 6> quad{0, 1, 2, 0, 2, 3};
    const std::array<int, 12> fan{4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    SurfacePtr copied = Draw([&] { renderer->DrawGeometry(split, v, quad); });
    SurfacePtr triangles = Draw([&] { renderer->DrawGeometry(split, v, fan); });
    // A third red, two thirds blue, half covering black.
    EXPECT_TRUE(Near(PixelAt(*copied, 15, 40), {128, 0, 0, 255}, 3));
    EXPECT_TRUE(Near(PixelAt(*copied, 55, 40), {0, 0, 128, 255}, 3));
    // Only pixels along the edges and the red-blue cut may differ.
    EXPECT_LE(CountDifferent(*copied, *triangles, 3), 2 * (50 + 40) + 40);

    // Plain colour: a filled rectangle against the same fan.
    SurfacePtr filled = Draw([&] { renderer->DrawGeometry(nullptr, v, quad); });
    SurfacePtr plainTriangles = Draw([&] { renderer->DrawGeometry(nullptr, v, fan); });
    EXPECT_TRUE(Near(PixelAt(*filled, 30, 40), {128, 128, 128, 255}, 3));
    EXPECT_EQ(CountNear(*filled, {0, 0, 100, 100}, {128, 128, 128, 255}, 3), 50 * 40);
    EXPECT_LE(CountDifferent(*filled, *plainTriangles, 3), 2 * (50 + 40));
}

}  // namespace
}  // namespace render_test
