/*
 * Checks that a label is drawn again only when its request changes, and that a changing label
 * reuses its texture without showing old pixels. A replaced operator new counts allocations, and
 * the label's render count and the renderer's texture count tell whether work was done. Tests that
 * need real pixels use an offscreen renderer and compare a reused texture with one from a new
 * label. The others use the headless renderer, made anew for each test so that its counts start
 * fresh.
 */
#include "engine/text/TextLabelCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "SystemFonts.h"

// Counts heap allocations, so the test can say an unchanged label allocates nothing.
namespace {
std::atomic<long> gAllocations{0};
}
// Replaces the allocator for the whole test program, and the standard array form ends up here too.
// A size of 0 asks for one byte, because malloc(0) may return null, which would be taken for
// running out of memory.
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both forms must release with free, since the memory comes from malloc above; the compiler may
// call either one.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

class TextLabelCacheTest : public ::testing::Test {
protected:
    FontLibrary& fonts_ = test::SystemFonts();
    std::unique_ptr<Renderer> headless_ = CreateHeadlessRenderer(1280, 720);
};

TEST_F(TextLabelCacheTest, UnchangedLabelIsNotDrawnAgain) {
    TextLabelCache label(fonts_, *headless_);
    const std::string text = "Score <b>12,345</b>";
    TextLabelRequest request{text, TextStyle{}, TextLayoutSettings{}, "en"};
    const Texture* first = label.Update(request);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(label.renderCount(), 1);

    // Read after the first update, which has to allocate. The counter covers the whole process, so
    // anything else that allocates between the two readings would fail the test as well.
    const long before = gAllocations.load();
    // The same pointer must come back each time, so the caller keeps drawing the texture it
    // already has.
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(label.Update(request), first);
    EXPECT_EQ(gAllocations.load(), before);
    EXPECT_EQ(label.renderCount(), 1);
    EXPECT_EQ(headless_->stats().texturesCreated, 1);
}

TEST_F(TextLabelCacheTest, EveryChangeDrawsOnce) {
    TextLabelCache label(fonts_, *headless_);
    TextLabelRequest request{"Coins 10", TextStyle{}, TextLayoutSettings{}, "en"};
    label.Update(request);
    struct Change {
        const char* what;
        void (*apply)(TextLabelRequest&);
    };
    // The changes add up in a single request, so each one has to differ from what the request
    // holds by then. A change that set an equal value would draw nothing and fail the count.
    const Change changes[] = {
        {"text", [](TextLabelRequest& r) { r.text = "Coins 11"; }},
        {"colour", [](TextLabelRequest& r) { r.style.color = {255, 0, 0, 255}; }},
        {"size", [](TextLabelRequest& r) { r.style.size = 30; }},
        {"bold", [](TextLabelRequest& r) { r.style.bold = true; }},
        {"width", [](TextLabelRequest& r) { r.layout.maxWidth = 50; }},
        {"alignment", [](TextLabelRequest& r) { r.layout.hAlign = HAlign::Right; }},
        {"outline", [](TextLabelRequest& r) { r.layout.outline = 2; }},
        {"language", [](TextLabelRequest& r) { r.language = "ko"; }},
        {"rich text", [](TextLabelRequest& r) { r.richText = false; }},
        {"typewriter", [](TextLabelRequest& r) { r.visibleCharacters = 3; }},
    };
    // Starts at 1 for the first draw; ten changes bring it to 11 and the invalidation to 12.
    int expected = 1;
    for (const auto& change : changes) {
        change.apply(request);
        label.Update(request);
        // The second update repeats the same request and must not add a draw.
        label.Update(request);
        EXPECT_EQ(label.renderCount(), ++expected) << change.what;
    }
    // The request stays the same here, so only the invalidation can cause the next draw.
    label.Invalidate();
    label.Update(request);
    EXPECT_EQ(label.renderCount(), ++expected);
}

TEST_F(TextLabelCacheTest, TextureCoversTheTextAndItsOutline) {
    TextLabelCache label(fonts_, *headless_);
    TextLabelRequest request{"Hello", TextStyle{}, TextLayoutSettings{.maxWidth = 400, .hAlign = HAlign::Center}, "en"};
    request.layout.outline = 2;
    const Texture* t = label.Update(request);
    ASSERT_NE(t, nullptr);
    // An outline of 2 adds 2 pixels on each side, 4 in all, and the layout size itself does not
    // include it.
    EXPECT_EQ(t->width(), label.layout().width + 4);
    EXPECT_EQ(t->height(), label.layout().height + 4);
    // Centred in the box, then moved left by the outline: a text 60 wide gives (400 - 60) / 2 - 2
    // = 168. The picture's corner lies outside the text by the outline, which is why drawY is -2.
    EXPECT_EQ(label.drawX(), (400 - label.layout().width) / 2 - 2);
    EXPECT_EQ(label.drawY(), -2);

    // An empty text has no texture, so callers must be ready for null.
    request.text = "";
    EXPECT_EQ(label.Update(request), nullptr);

    // Without rich text, tags are shown as typed.
    request.text = "<b>x</b>";
    request.richText = false;
    label.Update(request);
    EXPECT_EQ(label.layout().text, "<b>x</b>");
}

TEST_F(TextLabelCacheTest, OffscreenLabelHasPixels) {
    auto offscreen = CreateOffscreenRenderer(320, 200);
    ASSERT_TRUE(offscreen);
    // Declared after the renderer and so destroyed before it, while the renderer that made its
    // texture still exists.
    TextLabelCache label(fonts_, *offscreen);
    const Texture* t = label.Update({"친구 <color=#FFCC00>Friends</color>", TextStyle{}, {}, "ko"});
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->native(), nullptr);
    offscreen->BeginFrame();
    offscreen->Clear(Color::Black());
    offscreen->DrawTexture(*t, RectF{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())});
    offscreen->EndFrame();
    auto pixels = offscreen->ReadPixels({0, 0, t->width(), t->height()});
    ASSERT_TRUE(pixels);
    int lit = 0;
    const auto* p = static_cast<const uint8_t*>(pixels->pixels);
    // Reads the pixels as one block of four bytes each, which relies on rows without padding. The
    // tagged word has full red, so it stands out from the black background in that channel.
    for (int i = 0; i < pixels->w * pixels->h; ++i)
        if (p[i * 4] > 128) ++lit;  // RGBA32: red first
    EXPECT_GT(lit, 20);
    label.Invalidate();
}

TEST_F(TextLabelCacheTest, ACounterKeepsItsTextureAndShowsEachValue) {
    auto offscreen = CreateOffscreenRenderer(320, 200);
    ASSERT_TRUE(offscreen);
    auto pixelsOf = [&](const Texture& t) {
        offscreen->BeginFrame();
        offscreen->Clear(Color::Black());
        offscreen->DrawTexture(t, RectF{0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())});
        offscreen->EndFrame();
        return offscreen->ReadPixels({0, 0, t.width(), t.height()});
    };
    TextLabelCache counter(fonts_, *offscreen);
    TextLabelRequest request{"1111", TextStyle{}, TextLayoutSettings{}, "en"};
    const Texture* texture = counter.Update(request);
    ASSERT_NE(texture, nullptr);
    request.text = "2222";
    // Same length and same digit width, so the new value fits and the texture object stays the
    // same.
    ASSERT_EQ(counter.Update(request), texture);
    const int made = offscreen->stats().texturesCreated;

    // Digits are all one width: every value goes into the same texture, allocating nothing
    // once its glyphs are known.
    const long before = gAllocations.load();
    // Uses only the digits 1 and 2, both drawn by now, so no new glyph can account for an
    // allocation.
    request.text = "2121";
    EXPECT_EQ(counter.Update(request), texture);
    EXPECT_EQ(gAllocations.load(), before);
    EXPECT_EQ(offscreen->stats().texturesCreated, made);
    // Read back before the other label draws, since both go through the same renderer.
    SurfacePtr reused = pixelsOf(*texture);

    // A label without a past draws the same value into a new texture, which serves as the expected
    // picture.
    TextLabelCache fresh(fonts_, *offscreen);
    const Texture* expected = fresh.Update(request);
    ASSERT_NE(expected, nullptr);
    SurfacePtr drawnNew = pixelsOf(*expected);
    ASSERT_TRUE(reused && drawnNew);
    // Equal sizes are needed before the comparison, which reads as many bytes from both.
    ASSERT_EQ(reused->h * reused->pitch, drawnNew->h * drawnNew->pitch);
    EXPECT_EQ(std::memcmp(reused->pixels, drawnNew->pixels, static_cast<size_t>(reused->h * reused->pitch)), 0)
        << "the reused texture shows the new value";

    // A wider value is a wider picture; the texture grows only once the picture outgrows it.
    for (const char* wider : {"21212", "212121212121212121"}) {
        request.text = wider;
        ASSERT_NE(counter.Update(request), nullptr);
        ASSERT_NE(fresh.Update({wider, TextStyle{}, {}, "en"}), nullptr);
        // The picture's width is that of the text alone and must match a new label's, while the
        // texture behind it may be wider.
        EXPECT_EQ(counter.pictureWidth(), fresh.pictureWidth()) << wider;
        EXPECT_GE(counter.texture()->width(), counter.pictureWidth()) << wider;
    }
}

// A label in a box whose text changes (a counter) gets a texture as wide as the box at its
// first change; every later value that fits the box goes into it.
TEST_F(TextLabelCacheTest, ACounterGetsATextureAsWideAsItsBoxAtItsFirstChange) {
    auto offscreen = CreateOffscreenRenderer(320, 200);
    ASSERT_TRUE(offscreen);
    TextLabelCache counter(fonts_, *offscreen);
    TextLayoutSettings box;
    box.maxWidth = 240;
    TextLabelRequest request{"7", TextStyle{}, box, "en"};
    ASSERT_NE(counter.Update(request), nullptr);
    // Checked before any change: the first picture is narrower than the box of 240.
    EXPECT_LT(counter.texture()->width(), box.maxWidth) << "a label that never changes keeps a small picture";
    request.text = "8";
    ASSERT_NE(counter.Update(request), nullptr);
    EXPECT_GE(counter.texture()->width(), box.maxWidth);
    // Counted after the first change, so the box-wide texture is already included and any later
    // one shows as a difference.
    const int made = offscreen->stats().texturesCreated;
    std::string value = "8";
    // Adds digits while more than 20 pixels are free, on the footing that one digit is narrower
    // than that. A picture 219 wide gets another digit, and at 220 the loop stops, so no value
    // outgrows the box.
    while (counter.pictureWidth() + 20 < box.maxWidth) {
        value += "7";
        request.text = value;
        ASSERT_NE(counter.Update(request), nullptr);
    }
    EXPECT_EQ(offscreen->stats().texturesCreated, made) << "a texture made again for " << value;
}

// A kept texture shows each value alone: what a longer value left behind is cleared where
// the picture, and a pixel around it, is drawn from.
TEST_F(TextLabelCacheTest, AShorterValueInAKeptTextureShowsNothingOfTheLongerOne) {
    auto offscreen = CreateOffscreenRenderer(320, 200);
    ASSERT_TRUE(offscreen);
    TextLayoutSettings box;
    box.maxWidth = 240;
    const auto drawn = [&](TextLabelCache& label) {
        // Takes in one pixel past the picture to the right and below, where remains of a longer
        // value would be picked up when the texture is drawn scaled.
        const int w = label.pictureWidth() + 1, h = label.pictureHeight() + 1;
        offscreen->BeginFrame();
        offscreen->Clear(Color::Black());
        QuadDraw quad;
        // Source and destination have the same size, so the pixels are copied unscaled and can be
        // compared exactly.
        quad.src = RectI{0, 0, w, h};
        quad.dest = RectF{0, 0, static_cast<float>(w), static_cast<float>(h)};
        offscreen->DrawTexture(*label.texture(), quad);
        offscreen->EndFrame();
        return offscreen->ReadPixels({0, 0, w, h});
    };
    // The last pair runs the other way, from one digit to four, to cover growth inside a kept
    // texture too.
    const std::pair<const char*, const char*> cases[] = {{"21212121", "7"}, {"88888", "1"}, {"7", "7777"}};
    for (const auto& [longer, shorter] : cases) {
        SCOPED_TRACE(std::string(longer) + " then " + shorter);
        TextLabelCache counter(fonts_, *offscreen), fresh(fonts_, *offscreen);
        // A first value that is then changed, so the longer text already lands in the box-wide
        // texture and the shorter one has something to leave behind.
        ASSERT_NE(counter.Update({"0", TextStyle{}, box, "en"}), nullptr);
        ASSERT_NE(counter.Update({longer, TextStyle{}, box, "en"}), nullptr);
        const Texture* kept = counter.texture();
        ASSERT_NE(counter.Update({shorter, TextStyle{}, box, "en"}), nullptr);
        // If the label had switched to a new texture, the comparison below would say nothing about
        // clearing.
        EXPECT_EQ(counter.texture(), kept);
        ASSERT_NE(fresh.Update({shorter, TextStyle{}, box, "en"}), nullptr);
        // Both labels draw the same text through the same steps, so any byte that differs comes
        // from what the kept texture held before.
        const SurfacePtr reused = drawn(counter), alone = drawn(fresh);
        ASSERT_TRUE(reused && alone);
        ASSERT_EQ(reused->h * reused->pitch, alone->h * alone->pitch);
        EXPECT_EQ(std::memcmp(reused->pixels, alone->pixels, static_cast<size_t>(reused->h * reused->pitch)), 0);
    }
}

}  // namespace
}  // namespace engine
