/*
 * Draws interface trees into an off-screen surface and checks single pixels, draw counts and
 * pointer hits. A test places rectangles in the 1280x720 design, calls Capture to render a frame
 * through the render system and the attached pass, and reads colours back with At. Design points
 * have y up, but EventSystem takes output pixels with y down, so tests convert with (x / 4, (720 -
 * y) / 4). Sprites come from an SVG held in memory, through a cache that belongs to the render
 * system and goes away with it.
 */
#include <SDL.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MemoryAssetSource.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "UiFixture.h"

namespace ui_test {
namespace {

// A 100x100 panel: a red frame 20 units wide around a blue centre.
constexpr const char* kFrameSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
    "<rect width='100' height='100' fill='#ff0000'/><rect x='20' y='20' width='60' height='60' fill='#0000ff'/></svg>";

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Drawn off-screen at 320x180: the 1280x720 design at a quarter, y down in pixels.
class UiRenderTest : public UiTest {
protected:
    // A quarter of the design on both axes. At and the pointer sums in the tests divide by 4, so
    // they depend on this size.
    static constexpr int kWidth = 320, kHeight = 180;

    // EXPECT_NE is used because gtest's ASSERT macros need a function that returns void, which a
    // constructor is not. The sprite cache is given the assets on its own, besides the engine.
    UiRenderTest() : UiTest({kWidth, kHeight}) {
        assets.Put("Art/frame.svg", kFrameSvg);
        engine.SetAssets(&assets);
        auto renderer = CreateOffscreenRenderer(kWidth, kHeight);
        EXPECT_NE(renderer, nullptr) << SDL_GetError();
        render = std::make_unique<RenderSystem>(engine, std::move(renderer));
        render->sprites().SetAssets(&assets);
        pass = std::make_unique<UiRenderPass>(engine);
        pass->AttachTo(*render);
    }
    // The pass goes before the render system it is attached to. assets is declared ahead of both
    // and so destroyed after them, as the sprite cache was given its address.
    ~UiRenderTest() override {
        pass.reset();
        render.reset();
    }

    // A plain-colour image in design units, lower-left corner at (x, y) from the canvas's
    // lower-left corner.
    Image& Box(const char* name, float x, float y, float w, float h, Color color, GameObject* parent = nullptr) {
        // Anchors and pivot at (0, 0) make the position that of the lower-left corner, counted
        // from the parent's corner when there is a parent.
        RectTransform& rt = Rect(name, {0, 0}, {0, 0}, {0, 0}, {w, h}, {x, y}, parent);
        auto& image = rt.gameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // Leaves the frame in a member instead of returning it, since ASSERT_NE needs a void function.
    // A new call replaces the frame that At reads.
    void Capture() {
        frame = render->Capture();
        ASSERT_NE(frame, nullptr);
    }

    // The pixel at design point (x, y), y up from the canvas's lower-left corner.
    Rgb At(float x, float y) const {
        // Design point (150, 150) becomes column 37 and row 179 - 37 = 142. There is no bounds
        // check, so x must stay in 0 to below 1280 and y in 0 to below 720: y = 720 would give row
        // -1.
        const int px = static_cast<int>(x / 4), py = kHeight - 1 - static_cast<int>(y / 4);
        // Rows are stepped by pitch, which is in bytes and may be more than width x 4.
        const auto* row = static_cast<const uint8_t*>(frame->pixels) + py * frame->pitch;
        const uint8_t* p = row + px * 4;
        return {p[0], p[1], p[2]};
    }

    static void ExpectColour(Rgb got, Rgb want, const char* what, int tolerance = 6) {
        EXPECT_NEAR(got.r, want.r, tolerance) << what;
        EXPECT_NEAR(got.g, want.g, tolerance) << what;
        EXPECT_NEAR(got.b, want.b, tolerance) << what;
    }

    engine::MemoryAssetSource assets;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<UiRenderPass> pass;
    SurfacePtr frame;
};

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TEST_F(UiRenderTest, ChildrenAndLaterSiblingsDrawOnTop) {
    Image& back = Box("Back", 100, 100, 400, 400, kRed);
    Box("Child", 100, 100, 100, 100, kGreen, &back.gameObject());  // at (200, 200) on the canvas
    // Later spans x 400 to 800 and Back x 100 to 500, so (450, 150) lies on both and shows which
    // one is drawn second.
    Box("Later", 400, 100, 400, 100, kBlue);
    Capture();
    ExpectColour(At(150, 150), {255, 0, 0}, "parent alone");
    ExpectColour(At(250, 250), {0, 255, 0}, "child over its parent");
    ExpectColour(At(450, 150), {0, 0, 255}, "later sibling over the earlier");
    ExpectColour(At(700, 400), {0, 0, 0}, "nothing drawn");
    EXPECT_EQ(pass->graphicsDrawn(), 3);
}

TEST_F(UiRenderTest, HigherSortOrderCanvasDrawsOver) {
    GameObject& top = engine.CreateGameObject("Top");
    auto& topCanvas = top.AddComponent<Canvas>();
    // Both boxes cover (100, 100) and the red one is made last, so blue there has to come from the
    // sort order.
    topCanvas.SetSortOrder(10);
    Box("Over", 0, 0, 200, 200, kBlue, &top);
    Box("Under", 0, 0, 200, 200, kRed);
    Capture();
    ExpectColour(At(100, 100), {0, 0, 255}, "higher sort order on top though enabled first");
}

TEST_F(UiRenderTest, NestedCanvasOverridingSortingIsALayerOfItsOwn) {
    // Two popups on one layer: the first one shown gets the greater depth.
    GameObject& layer = Rect("Popups", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}).gameObject();
    // Half red over black gives 128 red, and half blue over that halves it: the overlap is (64, 0,
    // 128). With the order turned round it is (128, 0, 64).
    layer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& first = Box("First", 0, 0, 400, 400, {1, 0, 0, 1}, &layer).gameObject();
    auto& firstCanvas = first.AddComponent<Canvas>();
    GameObject& second = Box("Second", 200, 0, 400, 400, {0, 0, 1, 1}, &layer).gameObject();
    second.AddComponent<Canvas>();
    Capture();
    // Both at half alpha: the later one covers half of the earlier.
    ExpectColour(At(300, 200), {64, 0, 128}, "nested canvases draw in hierarchy order", 3);

    // The override takes First out of hierarchy order and puts it over Second, but the alpha and
    // the raycast setting of the group above must still reach it.
    firstCanvas.SetOverrideSorting(true);
    firstCanvas.SetSortOrder(105);
    Capture();
    ExpectColour(At(300, 200), {128, 0, 64}, "the deeper popup on top, still faded by the layer", 3);
    auto& events = engine.CreateGameObject("Events").AddComponent<EventSystem>();
    EXPECT_EQ(events.Raycast({300 / 4.0f, (720 - 200) / 4.0f}).object, &first) << "and hit first";
    EXPECT_EQ(events.Raycast({500 / 4.0f, (720 - 200) / 4.0f}).object, &second);
    layer.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(events.Raycast({300 / 4.0f, (720 - 200) / 4.0f}).object, nullptr)
        << "a group above that lets pointers through holds for the layer too";
}

TEST_F(UiRenderTest, RectMaskClipsWhatIsBelowIt) {
    Image& viewport = Box("Viewport", 400, 200, 400, 200, {0, 0, 0, 0});
    viewport.gameObject().AddComponent<RectMask>();
    // A content panel far larger than the viewport, with a nested mask that cuts it further.
    Image& content = Box("Content", -200, -200, 1000, 800, kGreen, &viewport.gameObject());
    GameObject& inner = Box("Inner", 0, 0, 1000, 800, {0, 0, 0, 0}, &content.gameObject()).gameObject();
    inner.AddComponent<RectMask>();
    // Content, Inner and Deep all cover canvas x 200 to 1200 and y 0 to 800, so Inner's mask is
    // larger than the viewport. The clip must be the part common to both: with Inner's alone,
    // (380, 300) would be blue.
    Box("Deep", 0, 0, 1000, 800, kBlue, &inner);
    struct Case {
        Vector2 at;
        Rgb want;
        const char* what;
    };
    const Case cases[] = {
        {{410, 210}, {0, 0, 255}, "inside both masks"},
        {{790, 390}, {0, 0, 255}, "inside, upper-right"},
        {{380, 300}, {0, 0, 0}, "left of the viewport"},
        {{820, 300}, {0, 0, 0}, "right of the viewport"},
        {{600, 180}, {0, 0, 0}, "below the viewport"},
        {{600, 420}, {0, 0, 0}, "above the viewport"},
        {{100, 100}, {0, 0, 0}, "far outside"},
    };
    Box("Scrolled away", 2000, 0, 100, 100, kRed, &content.gameObject());
    Capture();
    for (const Case& c : cases) ExpectColour(At(c.at.x, c.at.y), c.want, c.what);
    // The four are Viewport, Content, Inner and Deep: fully transparent images count as drawn,
    // while the red box at canvas x 2200 does not.
    EXPECT_EQ(pass->graphicsDrawn(), 4) << "what lies wholly outside its mask is not drawn";

    // Off screen, the next frame draws without the clip of the last.
    engine.Destroy(viewport.gameObject());
    // Fills the screen, and (100, 100) is outside the old viewport, so a leftover clip would leave
    // black there.
    Box("Free", 0, 0, 1280, 720, kRed);
    Capture();
    ExpectColour(At(100, 100), {255, 0, 0}, "no clip left behind");
}

TEST_F(UiRenderTest, CanvasGroupAlphaMultipliesDownAndCanHideAll) {
    GameObject& panel = Rect("Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}).gameObject();
    auto& outer = panel.AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    GameObject& inner = Rect("Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}, &panel).gameObject();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    // 0.5 x 0.5 = 0.25, and a quarter of 255 is about 64. Without the parent's share 0.5 remains,
    // about 128.
    innerGroup.SetAlpha(0.5f);
    Box("Faded", 0, 0, 200, 200, {1, 1, 1, 1}, &inner);
    Capture();
    ExpectColour(At(100, 100), {64, 64, 64}, "a quarter of white over black", 3);
    EXPECT_NEAR(CanvasGroup::AlphaOf(inner), 0.25f, 1e-6f);

    innerGroup.SetIgnoreParentGroups(true);
    Capture();
    ExpectColour(At(100, 100), {128, 128, 128}, "ignoring the parent group", 3);

    outer.SetAlpha(0);
    // The inner group must heed its parent again for the alpha of 0 to reach it. The count of 0
    // below shows that hidden graphics are skipped, not drawn transparent.
    innerGroup.SetIgnoreParentGroups(false);
    Capture();
    ExpectColour(At(100, 100), {0, 0, 0}, "alpha 0 hides the subtree");
    EXPECT_EQ(pass->graphicsDrawn(), 0);
}

TEST_F(UiRenderTest, FilledImagesShowOnlyTheirAmount) {
    struct Case {
        ImageFillMethod method;
        int origin;
        float amount;
        bool clockwise;
        // One point that must be green and one that must be black. At amount 0 nothing is lit, so
        // only the dark point is checked.
        Vector2 lit, dark;
        const char* what;
    };
    // The image covers (400, 200)-(800, 600); its centre is (600, 400).
    const Case cases[] = {
        {ImageFillMethod::Horizontal, ImageOrigin::Left, 0.5f, true, {450, 400}, {750, 400}, "left half"},
        {ImageFillMethod::Horizontal, ImageOrigin::Right, 0.25f, true, {780, 400}, {650, 400}, "right quarter"},
        {ImageFillMethod::Vertical, ImageOrigin::Bottom, 0.5f, true, {600, 250}, {600, 550}, "bottom half"},
        {ImageFillMethod::Vertical, ImageOrigin::Top, 0.5f, true, {600, 550}, {600, 250}, "top half"},
        {ImageFillMethod::Radial360, ImageOrigin::RadialBottom, 0.25f, true, {450, 250}, {750, 250},
         "clockwise from the bottom: lower-left quarter"},
        {ImageFillMethod::Radial360, ImageOrigin::RadialBottom, 0.25f, false, {750, 250}, {450, 250},
         "counter-clockwise from the bottom: lower-right quarter"},
        {ImageFillMethod::Radial360, ImageOrigin::RadialTop, 0.5f, true, {750, 400}, {450, 400},
         "clockwise from the top: right half"},
        {ImageFillMethod::Radial360, ImageOrigin::RadialTop, 0.6f, true, {570, 230}, {450, 450},
         "clockwise from the top past the bottom: upper-left still empty"},
        {ImageFillMethod::Radial360, ImageOrigin::RadialTop, 0.6f, true, {750, 250}, {430, 230},
         "clockwise from the top past the bottom: the right half whole, not the lower-left"},
        {ImageFillMethod::Radial360, ImageOrigin::RadialLeft, 0.9f, false, {500, 560}, {420, 420},
         "counter-clockwise from the left: all but a wedge above the left edge"},
        {ImageFillMethod::Radial180, ImageOrigin::HalfBottom, 0.5f, true, {450, 500}, {750, 500},
         "half of the upper half, from the left"},
        {ImageFillMethod::Radial90, ImageOrigin::BottomLeft, 0.5f, true, {450, 550}, {750, 250},
         "from the left edge towards the diagonal"},
        {ImageFillMethod::Horizontal, ImageOrigin::Left, 0, true, {410, 400}, {410, 400}, "nothing at 0"},
    };
    Image& image = Box("Fill", 400, 200, 400, 400, kGreen);
    image.SetType(ImageType::Filled);
    // 0.6 of a turn is 216 degrees: clockwise from the top it ends 36 degrees past the bottom.
    // (570, 230) is about 10 degrees past the bottom and lit, (430, 230) is 45 past it and dark.
    // With 0.9 counter-clockwise from the left, the empty wedge is the 36 degrees above the left
    // edge, where (420, 420) lies.
    for (const Case& c : cases) {
        // The image is shared by all the cases, so each sets all four properties; one left out
        // would carry over from the case before.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        image.SetFillClockwise(c.clockwise);
        Capture();
        if (c.amount > 0) ExpectColour(At(c.lit.x, c.lit.y), {0, 255, 0}, c.what);
        ExpectColour(At(c.dark.x, c.dark.y), {0, 0, 0}, c.what);
    }
}

TEST_F(UiRenderTest, TurnedImageDrawsTurned) {
    Image& image = Box("Spin", 500, 300, 280, 40, kRed);
    image.rectTransform().SetPivot({0.5f, 0.5f});
    // With the pivot in the middle the position now names the centre, 500 + 140 and 300 + 20, so
    // the bar has not moved. Turned by 90 degrees it covers x 620 to 660 and y 180 to 460; (750,
    // 320) was on it only while it lay flat.
    image.rectTransform().SetAnchoredPosition({640, 320});
    image.transform().SetLocalEulerAngles({0, 0, 90});
    Capture();
    ExpectColour(At(640, 440), {255, 0, 0}, "now upright");
    ExpectColour(At(750, 320), {0, 0, 0}, "no longer wide");
}

TEST_F(UiRenderTest, SpritesDrawSimpleSlicedAndFitted) {
    // 400x200 at (400, 200); the frame's corners are 20 units.
    struct Case {
        ImageType type;
        bool preserveAspect;
        Vector2 at;
        Rgb want;
        const char* what;
    };
    // The art is 100x100 and the image 400x200. Stretched, the 20 unit frame becomes 80 wide at
    // the sides, so (450, 300), 50 units in, is red; sliced it stays 20 and the same point is
    // blue. Fitted, the square is 200x200 at the left end, x 400 to 600, so its centre is (500,
    // 300) and (700, 300) is empty.
    const Case cases[] = {
        {ImageType::Simple, false, {410, 300}, {255, 0, 0}, "stretched frame, left edge"},
        {ImageType::Simple, false, {450, 300}, {255, 0, 0}, "stretched frame: the edge grew to 80 units"},
        {ImageType::Simple, false, {600, 300}, {0, 0, 255}, "stretched centre"},
        {ImageType::Sliced, false, {410, 300}, {255, 0, 0}, "sliced edge"},
        {ImageType::Sliced, false, {450, 300}, {0, 0, 255}, "sliced: the edge keeps its 20 units"},
        {ImageType::Sliced, false, {790, 390}, {255, 0, 0}, "sliced corner"},
        {ImageType::Sliced, false, {600, 215}, {255, 0, 0}, "sliced bottom edge"},
        {ImageType::Simple, true, {500, 300}, {0, 0, 255}, "fitted square, its centre"},
        {ImageType::Simple, true, {700, 300}, {0, 0, 0}, "fitted square leaves the rest empty"},
    };
    Image& image = Box("Panel", 400, 200, 400, 200, {1, 1, 1, 1});
    image.SetSpritePath("Art/frame.svg");
    image.SetBorder(20, 20, 20, 20);
    for (const Case& c : cases) {
        image.SetType(c.type);
        image.SetPreserveAspect(c.preserveAspect);
        Capture();
        ExpectColour(At(c.at.x, c.at.y), c.want, c.what, 40);
    }
}

TEST_F(UiRenderTest, SettledImagesDrawAPictureMadeForTheirSize) {
    Image& image = Box("Panel", 400, 200, 400, 200, {1, 1, 1, 1});
    image.SetSpritePath("Art/frame.svg");
    image.SetType(ImageType::Sliced);
    image.SetBorder(20, 20, 20, 20);
    Capture();
    // 100 x 50 pixels at a quarter of the design: corners of 5 pixels.
    SpriteCache& sprites = render->sprites();
    // Pixel size, borders in art units and the scale that turns 20 units into 5 pixels. These must
    // match what the draw asked for, or GetSized would be asked for another picture.
    const SizedLook look{{100, 50}, 20, 20, 20, 20, 0.25f, true};
    const Texture* picture = sprites.GetSized(sprites.Find("Art/frame.svg"), look);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 100);
    EXPECT_EQ(picture->height(), 50);
    // Counted after GetSized, so growth from here on comes from the frames alone.
    const int made = render->renderer().stats().texturesCreated;
    Capture();
    EXPECT_EQ(render->renderer().stats().texturesCreated, made) << "a still image makes nothing more";
    ExpectColour(At(410, 300), {255, 0, 0}, "edge");
    ExpectColour(At(450, 300), {0, 0, 255}, "centre past the corner");

    // Growing every frame it is drawn from the art as it is, not from a picture per frame.
    for (int i = 1; i <= 12; ++i) {
        // Widths run from 408 to 496 units, or 102 to 124 pixels. The lower-left pivot keeps the
        // left edge at 400, so both sample points stay valid.
        image.rectTransform().SetSizeDelta({400.0f + 8 * static_cast<float>(i), 200});
        Capture();
        ExpectColour(At(410, 300), {255, 0, 0}, "edge while growing", 40);
        ExpectColour(At(450, 300), {0, 0, 255}, "centre while growing", 40);
    }
    // Twelve sizes were drawn, so a picture for each would have made 12 textures.
    EXPECT_LE(render->renderer().stats().texturesCreated, made + 3);
    Capture();
    Capture();
    // Read after two frames at an unchanged size and before GetSized asks for the 496 / 4 = 124
    // pixel picture. An equal count afterwards shows that a frame had made the picture, not the
    // lookup.
    const int settled = render->renderer().stats().texturesCreated;
    EXPECT_NE(sprites.GetSized(sprites.Find("Art/frame.svg"), SizedLook{{124, 50}, 20, 20, 20, 20, 0.25f, true}), nullptr);
    EXPECT_EQ(render->renderer().stats().texturesCreated, settled) << "once settled, a picture of the new size was made";
}

// Images below an object, hidden ones too, have their pictures made ahead on the worker, at
// the size each would be drawn at (a settled panel's picture of its own size, a turned image's
// art): shown, they draw as they would have, and nothing is rasterised inside their frame.
TEST_F(UiRenderTest, PreparedImagesDrawWithoutRasterisingInTheirFrame) {
    GameObject& holder = Rect("Holder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}).gameObject();
    Image& panel = Box("Panel", 400, 200, 400, 200, {1, 1, 1, 1}, &holder);
    panel.SetSpritePath("Art/frame.svg");
    panel.SetType(ImageType::Sliced);
    panel.SetBorder(20, 20, 20, 20);
    Image& turned = Box("Turned", 200, 400, 160, 160, {1, 1, 1, 1}, &holder);  // turned about its lower-left corner
    turned.SetSpritePath("Art/frame.svg");
    // Turned about (200, 400), the image covers x 40 to 200 and y 400 to 560, which puts its
    // centre at (120, 480).
    turned.transform().SetRotationZ(90);
    holder.SetActive(false);
    render->PrepareArt(holder);
    SpriteCache& sprites = render->sprites();
    // Two, though both images use the same SVG: the panel's sliced picture and the plain art are
    // separate entries.
    EXPECT_EQ(sprites.preparing(), 2);

    holder.SetActive(true);
    Capture();
    EXPECT_EQ(sprites.stats().misses, 2);
    EXPECT_EQ(sprites.stats().prepared, 2) << "both pictures came from the worker";
    ExpectColour(At(410, 300), {255, 0, 0}, "the panel's edge");
    ExpectColour(At(450, 300), {0, 0, 255}, "the panel's centre past its corner");
    ExpectColour(At(120, 480), {0, 0, 255}, "the turned image's centre");
}

TEST_F(UiRenderTest, HoleOverlayDarkensAllButItsHoleAndLetsPointersThroughIt) {
    Image& button = Box("Button", 560, 320, 160, 80, kGreen);
    // A later sibling that spans the canvas, so without a hole it would darken the button and take
    // its pointers.
    GameObject& cover = Rect("Cover", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}).gameObject();
    auto& overlay = cover.AddComponent<HoleOverlay>();
    overlay.SetColor({0, 0, 0.5f, 1});
    auto& events = engine.CreateGameObject("Events").AddComponent<EventSystem>();
    // The cover's local space is the canvas's: origin at its centre.
    struct Case {
        bool circle;
        Vector2 inside, outside;
        const char* what;
    };
    // The button covers x 560 to 720 and y 320 to 400, and its centre (640, 360) is the canvas's
    // too, hence holes at (0, 0). (640, 420) is 60 away, outside the circle of 50. The 160x80 hole
    // reaches 80 to each side, so (700, 390) is inside it and (740, 360), 100 away, is dark.
    const Case cases[] = {
        {true, {640, 360}, {640, 420}, "circle of 50 around the button's centre"},
        {false, {700, 390}, {740, 360}, "rectangle over the button"},
    };
    for (const Case& c : cases) {
        if (c.circle)
            overlay.SetCircleHole({0, 0}, 50);
        else
            overlay.SetRectangleHole({0, 0}, {160, 80});
        Capture();
        ExpectColour(At(c.inside.x, c.inside.y), {0, 255, 0}, c.what);
        ExpectColour(At(c.outside.x, c.outside.y), {0, 0, 128}, c.what);
        ExpectColour(At(100, 100), {0, 0, 128}, c.what);
        // Pointers in output pixels: a quarter of the design, y down.
        EXPECT_EQ(events.Raycast({c.inside.x / 4, (720 - c.inside.y) / 4}).object, &button.gameObject()) << c.what;
        EXPECT_EQ(events.Raycast({c.outside.x / 4, (720 - c.outside.y) / 4}).object, &cover) << c.what;
    }
}

TEST_F(UiRenderTest, PassMovesToANewRenderSystemWithItsSprites) {
    Image& image = Box("Panel", 400, 200, 400, 200, {1, 1, 1, 1});
    image.SetSpritePath("Art/frame.svg");
    Capture();
    render.reset();  // a device reset: the old sprite cache is gone
    auto renderer = CreateOffscreenRenderer(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    render = std::make_unique<RenderSystem>(engine, std::move(renderer));
    // The new render system brings a new sprite cache, so the assets are handed over again before
    // the pass draws from it.
    render->sprites().SetAssets(&assets);
    pass->AttachTo(*render);
    Capture();
    ExpectColour(At(600, 300), {0, 0, 255}, "drawn from the new cache", 40);
}

TEST_F(UiRenderTest, MissingSpriteOrTextSystemDrawsNothing) {
    Image& image = Box("Missing", 0, 0, 400, 400, kRed);
    // The image is red and covers (100, 100), so drawing its colour without the sprite would show
    // there.
    image.SetSpritePath("Art/none.svg");
    GameObject& label = Rect("Label", {0, 0}, {0, 0}, {0, 0}, {400, 100}).gameObject();
    label.AddComponent<Text>().SetText("hello");
    Capture();
    ExpectColour(At(100, 100), {0, 0, 0}, "no sprite, no white block");
}

}  // namespace
}  // namespace ui_test
