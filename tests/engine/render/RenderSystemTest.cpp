/*
 * Checks the render system through the pixels it produces: where sprites land, what order they
 * draw in, how tints and materials combine, and how passes, screenshots and prepared art behave. A
 * typical test sets up one scene, changes it case by case and captures a frame after each change,
 * so it also shows that a change reaches the very next frame. Tests on the fixture share its 128 x
 * 72 output at 10 pixels per unit, with y going up in the world and down in pixels. The plain
 * tests build their own engine, to control when the render system comes and goes or which renderer
 * it gets.
 */
#include <filesystem>

#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "RenderFixture.h"

namespace render_test {
namespace {

TEST_F(RenderTest, SpriteLandsWhereTheCameraSays) {
    struct Case {
        Vector3 position;
        Vector2 pivot;
        Vector3 cameraAt;
        RectI covered;  // output pixels the 1 x 1 unit sprite must fill
    };
    // The position is where the pivot lands. (2, 1) is pixel (84, 26): a centred pivot covers x 79
    // to 89, pivot (0, 0) puts the square to the right and above, and (1, 1) to the left and
    // below. In the last case (5, 0) seen from (3, -1) is again (2, 1) away, so it covers the same
    // pixels as the second.
    const Case cases[] = {
        {{0, 0}, {0.5f, 0.5f}, {0, 0, -10}, {59, 31, 10, 10}},
        {{2, 1}, {0.5f, 0.5f}, {0, 0, -10}, {79, 21, 10, 10}},
        {{2, 1}, {0, 0}, {0, 0, -10}, {84, 16, 10, 10}},  // lower-left corner on the position
        {{2, 1}, {1, 1}, {0, 0, -10}, {74, 26, 10, 10}},
        {{5, 0}, {0.5f, 0.5f}, {3, -1, -10}, {79, 21, 10, 10}},
    };
    SpriteRenderer& sprite = AddSprite("red.svg", {});
    for (const Case& c : cases) {
        sprite.transform().SetPosition(c.position);
        sprite.pivot = c.pivot;
        render->camera().SetPosition(c.cameraAt);
        // Used only in the failure message. It has to follow the camera's move, or it would report
        // the place from the case before.
        const Vector2 expected = render->camera().WorldToPixel(c.position);
        SurfacePtr frame = Frame();
        const RectI& r = c.covered;
        EXPECT_EQ(CountNear(*frame, r, kRed), r.w * r.h) << "at " << c.position.x << "," << c.position.y
                                                         << " pixel " << expected.x << "," << expected.y;
        // The count above proves the square is filled; the same count over the whole output proves
        // no red lies outside it.
        EXPECT_EQ(CountNear(*frame, {0, 0, kWidth, kHeight}, kRed), r.w * r.h) << "nothing outside";
    }
}

TEST_F(RenderTest, ScaleRotationAndFlipFollowTheTransform) {
    // 2 x 2 units cover x 54 to 74 and y 26 to 46, with the colours meeting at x 64, so 57 and 70
    // lie well inside the two halves.
    SpriteRenderer& sprite = AddSprite("split.svg", {0, 0}, {2, 2});
    SurfacePtr plain = Frame();
    EXPECT_TRUE(Near(PixelAt(*plain, 57, 36), kRed));
    EXPECT_TRUE(Near(PixelAt(*plain, 70, 36), kBlue));

    sprite.flipX = true;
    SurfacePtr flipped = Frame();
    EXPECT_TRUE(Near(PixelAt(*flipped, 57, 36), kBlue));
    EXPECT_TRUE(Near(PixelAt(*flipped, 70, 36), kRed));

    // A negative scale mirrors as a flip does.
    sprite.flipX = false;
    sprite.transform().SetLocalScale({-1, 1, 1});
    SurfacePtr mirrored = Frame();
    EXPECT_TRUE(Near(PixelAt(*mirrored, 57, 36), kBlue));

    // Scaled to 20 x 40 pixels, then a quarter turn counter-clockwise: 40 wide, 20 high, the
    // left (red) half at the bottom.
    sprite.transform().SetLocalScale({1, 2, 1});
    sprite.transform().SetLocalEulerAngles({0, 0, 90});
    SurfacePtr turned = Frame();
    struct Probe {
        int x, y;
        Rgba want;
    };
    // Turned, the picture covers x 44 to 84 and y 26 to 46. The first four probes sit inside, two
    // of them near the far ends to show the width of 40; (64, 48) and (86, 36) lie just outside
    // and must stay black.
    const Probe probes[] = {{64, 41, kRed}, {64, 31, kBlue}, {82, 41, kRed}, {46, 31, kBlue},
                            {64, 48, kBlack}, {86, 36, kBlack}};
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(PixelAt(*turned, p.x, p.y), p.want)) << p.x << "," << p.y << " " << PixelAt(*turned, p.x, p.y);
}

TEST_F(RenderTest, SortingLayerThenOrderThenDepthThenJoiningOrderDecides) {
    struct Case {
        int redLayer, redOrder, greenLayer, greenOrder;
        float redZ;
        Rgba winner;
    };
    // Both squares cover the same pixels, so the centre shows whichever was drawn last. The cases
    // set the keys against each other, so that a lower one would give the other colour if it were
    // compared first.
    const Case cases[] = {
        {0, 0, 0, 0, 0, kGreen},   // green joined later
        {0, 1, 0, 0, 0, kRed},
        {1, -5, 0, 9, 0, kRed},    // the layer outranks the order
        {0, 9, 1, -5, 0, kGreen},
        {-1, 0, -2, 0, 0, kRed},
        {0, 0, 0, 0, -1, kRed},    // nearer the camera (at z -10)
        {0, 0, 0, 0, 1, kGreen},
        {0, 0, 0, 1, -1, kGreen},  // the order outranks the depth
    };
    SpriteRenderer& red = AddSprite("red.svg", {0, 0});
    SpriteRenderer& green = AddSprite("green.svg", {0, 0});
    for (const Case& c : cases) {
        red.sortingLayer = c.redLayer;
        red.orderInLayer = c.redOrder;
        green.sortingLayer = c.greenLayer;
        green.orderInLayer = c.greenOrder;
        red.transform().SetPosition({0, 0, c.redZ});
        SurfacePtr frame = Frame();
        EXPECT_EQ(PixelAt(*frame, 64, 36), c.winner) << c.redLayer << "/" << c.redOrder << " vs "
                                                     << c.greenLayer << "/" << c.greenOrder;
    }
    // Joining again (disable, enable) moves red behind nothing: it is now the later one.
    red.sortingLayer = green.sortingLayer = 0;
    red.orderInLayer = green.orderInLayer = 0;
    // With layer, order and depth all equal again, only the joining order is left to decide.
    red.transform().SetPosition({0, 0, 0});
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_EQ(PixelAt(*Frame(), 64, 36), kRed);
}

TEST_F(RenderTest, TintAlphaAndMaterialsMultiply) {
    struct Case {
        Color spriteColor;
        Color parentMaterial;
        Color ownMaterial;
        Rgba expected;
    };
    const Color white = Color::White();
    // Colours multiply channel by channel: yellow (1, 1, 0) times cyan (0, 1, 1) leaves (0, 1, 0).
    // Alphas multiply too, so two halves give 0.25, and white at that strength over black is about
    // 64. The output's own alpha stays 255.
    const Case cases[] = {
        {white, white, white, kWhite},
        {{1, 0, 0, 1}, white, white, kRed},
        {white, {0, 0, 1, 1}, white, kBlue},
        {{1, 1, 0, 1}, {0, 1, 1, 1}, white, kGreen},   // yellow tint times cyan material
        {{1, 1, 1, 0.5f}, white, white, {128, 128, 128, 255}},  // half over black
        {white, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}, {64, 64, 64, 255}},
        {white, {1, 1, 1, 0}, white, kBlack},
    };
    GameObject& parent = engine.CreateGameObject("parent");
    auto& parentMaterial = parent.AddComponent<Material>();
    SpriteRenderer& sprite = AddSprite("white.svg", {0, 0}, {1, 1}, &parent);
    auto& ownMaterial = sprite.gameObject().AddComponent<Material>();
    // One sprite and two materials serve all the cases, so each case sets all three colours and
    // nothing is left over from the one before.
    for (const Case& c : cases) {
        sprite.color = c.spriteColor;
        parentMaterial.color = c.parentMaterial;
        ownMaterial.color = c.ownMaterial;
        const Rgba got = PixelAt(*Frame(), 64, 36);
        EXPECT_TRUE(Near(got, c.expected, 3)) << got << " want " << c.expected;
    }
    // A disabled material no longer tints.
    sprite.color = white;
    parentMaterial.color = {1, 0, 0, 1};
    parentMaterial.SetEnabled(false);
    ownMaterial.color = white;
    EXPECT_EQ(PixelAt(*Frame(), 64, 36), kWhite);
}

// Drawing keeps which materials tint each object; a new parent, or a material added, disabled
// or destroyed above it, must show in the next frame.
TEST_F(RenderTest, KeptTintsFollowNewParentsAndMaterials) {
    GameObject& red = engine.CreateGameObject("red");
    red.AddComponent<Material>().color = {1, 0, 0, 1};
    GameObject& plain = engine.CreateGameObject("plain");
    GameObject& middle = engine.CreateGameObject("middle", &plain);
    SpriteRenderer& sprite = AddSprite("white.svg", {0, 0}, {1, 1}, &middle);
    // Draws a new frame at each call, so the tints kept by one check are what the next check would
    // wrongly reuse if a change went unnoticed.
    const auto at = [&] { return PixelAt(*Frame(), 64, 36); };
    EXPECT_EQ(at(), kWhite);

    // Only the object in between moves. The sprite keeps its direct parent, so the change has to
    // be noticed from further up the chain.
    middle.transform().SetParent(&red.transform());
    EXPECT_TRUE(Near(at(), kRed)) << "an ancestor's new parent tints";
    middle.transform().SetParent(&plain.transform());
    EXPECT_EQ(at(), kWhite) << "and stops when it leaves";

    auto& blue = plain.AddComponent<Material>();
    blue.color = {0, 0, 1, 1};
    EXPECT_TRUE(Near(at(), kBlue)) << "a material added above";
    blue.color = {0, 1, 0, 1};
    EXPECT_TRUE(Near(at(), kGreen)) << "its colour changed";
    blue.SetEnabled(false);
    EXPECT_EQ(at(), kWhite) << "disabled";
    blue.SetEnabled(true);
    EXPECT_TRUE(Near(at(), kGreen)) << "enabled again";
    engine.Destroy(blue);
    // Destroy takes a single component here, and the check waits for one step before expecting the
    // tint to be gone.
    engine.Step(0.02f);
    EXPECT_EQ(at(), kWhite) << "destroyed";

    // More materials in the chain than are kept one by one still multiply.
    GameObject* parent = &sprite.gameObject();
    // The first round takes the sprite out from under middle, and each later one puts a new object
    // on top of the chain. Six halves multiply to 1/64, and 255 / 64 is about 4. Losing one
    // material would give 8, outside the tolerance of 3.
    for (int i = 0; i < 6; ++i) {
        GameObject& above = engine.CreateGameObject("above");
        above.AddComponent<Material>().color = {1, 1, 1, 0.5f};
        parent->transform().SetParent(&above.transform());
        parent = &above;
    }
    EXPECT_TRUE(Near(at(), {4, 4, 4, 255}, 3));
}

TEST_F(RenderTest, SecondTintColourLandsWhereThePictureIsDark) {
    struct Case {
        Color spriteColor;
        Color parentBlack, ownBlack;
        Vector2 offset;
        Rgba expected;
    };
    const Color none = Color::Black(), white = Color::White();
    // The result is picture * colour + (1 - picture) * black for each channel. Grey 128 is about
    // 0.5, so a white second colour fills it up to 255, and a red sprite with a white second
    // colour gives 255, 127, 127. The second colours of parent and own material add up: 0.5 + 0.5
    // red acts as full red, where multiplying would give a quarter.
    const Case cases[] = {
        {white, none, none, {}, {128, 128, 128, 255}},
        {white, none, white, {}, kWhite},                          // a hit flash
        {white, none, {1, 0, 0, 1}, {}, {255, 128, 128, 255}},
        {{1, 0, 0, 1}, none, white, {}, {255, 127, 127, 255}},
        {{1, 1, 1, 0.5f}, none, white, {}, {128, 128, 128, 255}},  // both halves fade with the sprite
        {white, {0.5f, 0, 0, 1}, {0.5f, 0, 0, 1}, {}, {255, 128, 128, 255}},
        {white, none, white, {0.3f, 0}, kWhite},                   // a scrolled picture too
    };
    assets.Put("grey.svg", SolidSvg("#808080"));
    GameObject& parent = engine.CreateGameObject("parent");
    auto& parentMaterial = parent.AddComponent<Material>();
    SpriteRenderer& sprite = AddSprite("grey.svg", {0, 0}, {1, 1}, &parent);
    auto& ownMaterial = sprite.gameObject().AddComponent<Material>();
    for (const Case& c : cases) {
        sprite.color = c.spriteColor;
        // Scrolling a picture of one colour changes no pixel, so the case with an offset shows
        // only whether the second colour survives the scrolled way of drawing.
        sprite.mainTextureOffset = c.offset;
        parentMaterial.black = c.parentBlack;
        ownMaterial.black = c.ownBlack;
        const Rgba got = PixelAt(*Frame(), 64, 36);
        EXPECT_TRUE(Near(got, c.expected, 3)) << got << " want " << c.expected;
    }
}

// The count must change at once when an object is hidden, shown or destroyed; no engine step comes
// between the change and the check.
TEST_F(RenderTest, OnlyLiveDrawablesDraw) {
    SpriteRenderer& sprite = AddSprite("red.svg", {0, 0});
    EXPECT_EQ(render->drawableCount(), 1u);
    sprite.gameObject().SetActive(false);
    EXPECT_EQ(render->drawableCount(), 0u);
    EXPECT_EQ(PixelAt(*Frame(), 64, 36), kBlack);
    sprite.gameObject().SetActive(true);
    EXPECT_EQ(PixelAt(*Frame(), 64, 36), kRed);
    engine.Destroy(sprite.gameObject());
    EXPECT_EQ(render->drawableCount(), 0u);
    EXPECT_EQ(PixelAt(*Frame(), 64, 36), kBlack);
}

TEST(RenderSystem, AdoptsDrawablesLiveBeforeItAndLeavesTheEngineClean) {
    engine::MemoryAssetSource assets;
    assets.Put("red.svg", SolidSvg("#ff0000"));
    Engine engine;
    engine.SetAssets(&assets);
    GameObject& g = engine.CreateGameObject("early");
    auto& sprite = g.AddComponent<SpriteRenderer>("red.svg");
    sprite.size = {1, 1};
    {
        // The inner scope ends the render system while the engine and the sprite live on, which is
        // what the checks after it need.
        RenderSystem render(engine, CreateOffscreenRenderer(128, 72));
        EXPECT_EQ(engine.render(), &render);
        EXPECT_EQ(render.drawableCount(), 1u);
        EXPECT_TRUE(sprite.registered());
        engine.Step(1.0f / 60);  // the draw hook runs the frame
        EXPECT_EQ(render.renderer().stats().drawCalls, 1);
        SurfacePtr frame = render.Capture();
        EXPECT_EQ(PixelAt(*frame, 64, 36), kRed);
    }
    EXPECT_EQ(engine.render(), nullptr);
    EXPECT_FALSE(sprite.registered());
    // Stepping again would call into the destroyed render system if its draw hook had stayed
    // behind.
    engine.Step(1.0f / 60);  // no hook left pointing at the gone system
}

TEST_F(RenderTest, PassesDrawAroundTheWorldInOrder) {
    struct Fill : RenderPass {
        Fill(int order, Color color) : RenderPass(order), color(color) {}
        // The 20 x 20 rectangle is larger than the 10 x 10 sprite at the same centre. Pixel (56,
        // 28) therefore shows the pass alone, and (64, 36) shows which of the two came later.
        void Draw(Renderer& renderer, const Camera&) override { renderer.FillRect({54, 26, 20, 20}, color); }
        Color color;
    };
    AddSprite("red.svg", {0, 0});
    // A negative order draws before the world and a positive one after it. The test owns the
    // passes and the render system takes them by reference; as locals they are destroyed before
    // the fixture's render system.
    Fill below(-1, {0, 0, 1, 1});
    Fill above(1, {0, 1, 0, 1});
    render->AddPass(below);
    SurfacePtr one = Frame();
    EXPECT_EQ(PixelAt(*one, 64, 36), kRed) << "world over a pass below it";
    EXPECT_EQ(PixelAt(*one, 56, 28), kBlue);
    render->AddPass(above);
    EXPECT_EQ(PixelAt(*Frame(), 64, 36), kGreen) << "a pass of order 1 over the world";
    {
        // It leaves by its destructor alone: nothing here removes it by hand, and the frame after
        // the scope must not call it.
        Fill temporary(2, {1, 1, 1, 1});
        render->AddPass(temporary);
        EXPECT_EQ(PixelAt(*Frame(), 64, 36), kWhite);
    }
    EXPECT_EQ(PixelAt(*Frame(), 64, 36), kGreen) << "a destroyed pass has left";
}

// A name's id is its place in the list last set, counted from 0, and an unknown name gives -1.
// \"Default\" is known, as 0, even before a list is set.
TEST_F(RenderTest, SortingLayerNames) {
    EXPECT_EQ(render->SortingLayerId("Default"), 0);
    render->SetSortingLayers({"Background", "Default", "Player", "Effect"});
    EXPECT_EQ(render->SortingLayerId("Background"), 0);
    EXPECT_EQ(render->SortingLayerId("Effect"), 3);
    EXPECT_EQ(render->SortingLayerId("Nope"), -1);
}

TEST_F(RenderTest, ScreenshotWritesWhatWasDrawn) {
    AddSprite("red.svg", {2, 1});
    const char* buildDir = std::getenv("ZULI_BUILD_DIR");
    const std::filesystem::path file =
        std::filesystem::path(buildDir ? buildDir : ".") / "test-home" / "render_screenshot.png";
    // Made beforehand, because saving into a folder that does not exist fails, as the end of this
    // test shows.
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    ASSERT_TRUE(render->SaveScreenshot(file, &error)) << error;
    SurfacePtr rgba = LoadImageRgba(file);
    // ASSERT stops the test here, since the lines below read through the pointer.
    ASSERT_NE(rgba, nullptr) << IMG_GetError();
    ASSERT_EQ(rgba->w, kWidth);
    EXPECT_EQ(PixelAt(*rgba, 84, 26), kRed);
    EXPECT_EQ(PixelAt(*rgba, 10, 10), kBlack);
    // PNG keeps pixels without loss and the scene has not changed since saving, so a fresh capture
    // must match with no tolerance.
    EXPECT_EQ(CountDifferent(*rgba, *Frame()), 0) << "the file holds the frame exactly";
    EXPECT_EQ(LoadImageRgba(file.parent_path() / "no-such.png"), nullptr);

    EXPECT_FALSE(render->SaveScreenshot("/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("could not write"), std::string::npos) << error;
}

TEST(RenderSystem, AMissingRendererFallsBackToHeadless) {
    Engine engine;
    std::vector<std::string> lines;
    // The sink has to be in place before the render system is built, since the warning is expected
    // from its constructor. The line arrives as a view, so its text is copied into a string.
    engine.log().SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    RenderSystem render(engine, nullptr);
    EXPECT_EQ(render.renderer().kind(), RendererKind::Headless);
    EXPECT_EQ(render.renderer().outputSize(), (PixelSize{1280, 720}));
    // Exactly one line, and checked with ASSERT because the next line indexes into the list.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no renderer"), std::string::npos);
    engine.Step(1.0f / 60);
}

TEST(RenderSystem, HeadlessDrawsNothingAndSaysWhyThereIsNoScreenshot) {
    Engine engine;
    // The headless renderer is asked for by name here. Capture then gives null, and SaveScreenshot
    // returns false with a reason in place of writing a file.
    RenderSystem render(engine, CreateHeadlessRenderer(128, 72));
    EXPECT_EQ(render.Capture(), nullptr);
    std::string error;
    EXPECT_FALSE(render.SaveScreenshot("unused.png", &error));
    EXPECT_NE(error.find("headless"), std::string::npos);
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

TEST_F(RenderTest, TextureOffsetScrollsThePictureRound) {
    struct Case {
        Vector2 offset;
        Rgba left, middle, right;  // at 14 %, 53 % and 89 % across
    };
    // The colour at a point is the picture's at that point plus the offset, wrapped to 0..1. With
    // 0.25 the left probe reads 0.14 + 0.25 = 0.39, red, the middle 0.78, blue, and the right
    // 1.14, so 0.14, red. Half-way offsets look the same in both directions; this case also fixes
    // the direction. 1.5 and -0.5 wrap to 0.5.
    const Case cases[] = {
        {{0, 0}, kRed, kBlue, kBlue},
        {{0.5f, 0}, kBlue, kRed, kRed},
        {{1.5f, 0}, kBlue, kRed, kRed},
        {{-0.5f, 0}, kBlue, kRed, kRed},
        {{0.25f, 0}, kRed, kBlue, kRed},
        {{0, 0.5f}, kRed, kBlue, kBlue},  // the split is left and right: y scrolling keeps it
    };
    // 4 x 4 units: 40 pixels from x 44 to 84.
    SpriteRenderer& sprite = AddSprite("split.svg", {0, 0}, {4, 4});
    for (const Case& c : cases) {
        sprite.mainTextureOffset = c.offset;
        SurfacePtr frame = Frame();
        const Rgba got[3] = {PixelAt(*frame, 49, 36), PixelAt(*frame, 65, 36), PixelAt(*frame, 79, 36)};
        EXPECT_TRUE(Near(got[0], c.left, 40)) << c.offset.x << "," << c.offset.y << " " << got[0];
        EXPECT_TRUE(Near(got[1], c.middle, 40)) << c.offset.x << "," << c.offset.y << " " << got[1];
        EXPECT_TRUE(Near(got[2], c.right, 40)) << c.offset.x << "," << c.offset.y << " " << got[2];
        // The picture covers 40 x 40 pixels, so 128 * 72 - 1600 = 7616 must stay exactly black.
        // With tolerance 0 one stray pixel outside, or one black gap inside where the picture
        // wraps, changes the count.
        EXPECT_EQ(CountNear(*frame, {0, 0, kWidth, kHeight}, kBlack, 0), kWidth * kHeight - 40 * 40)
            << "the scrolled picture stays inside its rectangle";
    }
}

TEST_F(RenderTest, BoundsFollowSizeScaleTurnAndPivot) {
    struct Case {
        Vector2 size;
        Vector2 pivot;
        Vector3 scale;
        float turn;
        Vector3 center, extent;
    };
    // The sprite stands at (1, 1). Scaled by 2 it is 4 x 2, and a quarter turn makes that 2 x 4.
    // With pivot (0, 0) the centre moves half a size away, to (2, 1.5); mirrored it goes to x 0
    // instead, while the size stays positive. Size {0, 0} takes the art's own size, 100 pixels to
    // the unit.
    const Case cases[] = {
        {{2, 1}, {0.5f, 0.5f}, {1, 1, 1}, 0, {1, 1, 0}, {2, 1, 0}},
        {{2, 1}, {0.5f, 0.5f}, {2, 2, 1}, 90, {1, 1, 0}, {2, 4, 0}},
        {{2, 1}, {0, 0}, {1, 1, 1}, 0, {2, 1.5f, 0}, {2, 1, 0}},
        {{2, 1}, {0, 0}, {-1, 1, 1}, 0, {0, 1.5f, 0}, {2, 1, 0}},
        {{0, 0}, {0.5f, 0.5f}, {1, 1, 1}, 0, {1, 1, 0}, {1, 1, 0}},  // the art's own 100 x 100 pixels
    };
    SpriteRenderer& sprite = AddSprite("red.svg", {1, 1});
    for (const Case& c : cases) {
        sprite.size = c.size;
        sprite.pivot = c.pivot;
        sprite.transform().SetLocalScale(c.scale);
        sprite.transform().SetLocalEulerAngles({0, 0, c.turn});
        const auto b = sprite.bounds();
        EXPECT_NEAR(b.center.x, c.center.x, 1e-4f) << c.size.x << " turn " << c.turn;
        EXPECT_NEAR(b.center.y, c.center.y, 1e-4f) << c.size.x << " turn " << c.turn;
        EXPECT_NEAR(b.size.x, c.extent.x, 1e-4f) << c.size.x << " turn " << c.turn;
        EXPECT_NEAR(b.size.y, c.extent.y, 1e-4f) << c.size.x << " turn " << c.turn;
    }
    sprite.SetSprite("missing.svg");
    // With no size set and no picture to take one from, the bounds have no extent.
    sprite.size = {0, 0};
    EXPECT_EQ(sprite.bounds().size, (Vector3{}));
}

// Pictures under an object, hidden ones too, are rasterised ahead at the size they will be
// drawn at, so showing one later makes no picture inside its frame.
TEST_F(RenderTest, PreparedArtBelowAnObjectIsDrawnWithoutRasterising) {
    SpriteRenderer& shown = AddSprite("red.svg", {0, 0}, {1, 1});
    SpriteRenderer& hidden = AddSprite("blue.svg", {0, 0}, {2, 2}, &shown.gameObject());
    hidden.gameObject().SetActive(false);
    render->drawsFrames = false;
    render->PrepareArt(shown.gameObject());
    EXPECT_EQ(render->sprites().preparing(), 0) << "nothing is prepared for frames nobody sees";

    render->drawsFrames = true;
    render->PrepareArt(shown.gameObject());
    EXPECT_EQ(render->sprites().preparing(), 2);
    // Pictures are finished over several NextFrame calls, so the loop keeps calling and waits a
    // millisecond between tries. The limit of 1000 rounds makes a picture that never arrives fail
    // the check below instead of hanging the test.
    for (int i = 0; i < 1000 && render->sprites().preparing() > 0; ++i) {
        render->sprites().NextFrame();
        if (render->sprites().preparing() > 0) SDL_Delay(1);
    }
    const int made = render->sprites().stats().misses;
    EXPECT_EQ(made, 2);
    hidden.gameObject().SetActive(true);
    SurfacePtr frame = Frame();
    EXPECT_EQ(render->sprites().stats().misses, made) << "both drawn from the prepared pictures";
    // Blue joined last and lies on top. Its 2 x 2 units are 20 x 20 = 400 pixels, hiding the
    // smaller red square completely.
    EXPECT_EQ(CountNear(*frame, {54, 26, 20, 20}, kBlue), 400);
}

}  // namespace
}  // namespace render_test
