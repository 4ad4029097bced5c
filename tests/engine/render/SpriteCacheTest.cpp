#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Logger.h"
#include "RenderFixture.h"

namespace render_test {
namespace {

std::vector<uint8_t> PngBytes(int w, int h, Rgba colour) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
    // A memory stream cannot grow, so the block must hold the whole PNG from the start; it is cut
    // to the real length below.
    std::vector<uint8_t> buffer(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(IMG_SavePNG_RW(s.get(), rw, 0), 0) << IMG_GetError();
    // The write position is the length of the PNG. It must be read before the close, which frees
    // the stream; that is why the save call was passed 0, to leave the stream open.
    buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
}

class SpriteCacheTest : public ::testing::Test {
protected:
    SpriteCacheTest()
        : log([this](LogLevel, std::string_view line) { lines.emplace_back(line); }),
          renderer(CreateOffscreenRenderer(64, 64)),
          sprites(*renderer, &log) {
        assets.Put("coin.svg", SolidSvg("#ffcc00", 40, 20));
        assets.Put("tile.png", PngBytes(12, 6, {0, 255, 0, 255}));
        assets.Put("broken.svg", std::string("<svg this is not"));
        sprites.SetAssets(&assets);
        // Each size made when first drawn, as a screenshot's frame draws them; the stand-ins'
        // own test turns them on.
        sprites.SetStandIns(false);
    }

    std::vector<std::string> lines;
    Logger log;
    engine::MemoryAssetSource assets;
    std::unique_ptr<Renderer> renderer;
    SpriteCache sprites;
};

TEST(SpriteCacheBuckets, RoundUpByAnEighthOfThePowerOfTwo) {
    struct Case {
        int pixels, bucket;
    };
    const Case cases[] = {{-3, 8}, {0, 8}, {1, 8}, {8, 8}, {9, 16}, {17, 24}, {64, 64}, {65, 80},
                          {100, 112}, {112, 112}, {129, 160}, {720, 720}, {721, 736}, {1025, 1040}};
    for (const Case& c : cases) EXPECT_EQ(SpriteCache::SizeBucket(c.pixels), c.bucket) << c.pixels;
    for (int n = 1; n < 3000; ++n) {
        const int b = SpriteCache::SizeBucket(n);
        ASSERT_GE(b, n);
        ASSERT_LE(b - n, std::max(7, n / 4)) << n;
    }
}

TEST_F(SpriteCacheTest, SvgRasterisedOncePerBucket) {
    const SpriteId coin = sprites.Find("coin.svg");
    EXPECT_EQ(sprites.Find("coin.svg"), coin);
    const Texture* a = sprites.Get(coin, 100);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->height(), 112);
    EXPECT_EQ(a->width(), 224) << "keeps the art's aspect";
    // A zoom from 100 to 112 pixels stays in the bucket: no new texture.
    for (int h = 100; h <= 112; ++h) EXPECT_EQ(sprites.Get(coin, h), a);
    EXPECT_EQ(sprites.stats().misses, 1);
    EXPECT_EQ(sprites.stats().hits, 13);
    const Texture* b = sprites.Get(coin, 113);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->height(), 128);
    EXPECT_EQ(sprites.stats().misses, 2);
    EXPECT_EQ(assets.reads(), 2);
    EXPECT_EQ(sprites.NativeSize(coin), (PixelSize{40, 20}));
}

TEST_F(SpriteCacheTest, RunawayZoomStopsAtTheRasterLimit) {
    assets.Put("bar.svg", SolidSvg("#ffffff", 400, 10));  // forty times wider than high
    assets.Put("pole.svg", SolidSvg("#ffffff", 10, 400));
    struct Case {
        const char* path;
        int asked;
        PixelSize texture;
    };
    // The long side is cut to 4096 and the short side follows the aspect, rounded up: 4096 / 40 is
    // 102.4, so 103. The last case is under the limit: 10 goes to bucket 16, and 16 * 40 is 640.
    const Case cases[] = {
        {"pole.svg", 1000000, {103, 4096}},  // the height stops at the limit
        {"bar.svg", 100, {4096, 103}},       // bucket 112 would be 4480 wide: the width decides
        {"bar.svg", 10, {640, 16}},
    };
    for (const Case& c : cases) {
        const Texture* t = sprites.Get(c.path, c.asked);
        ASSERT_NE(t, nullptr) << c.path;
        EXPECT_LE(t->height(), SpriteCache::kMaxRasterSide);
        EXPECT_EQ(PixelSize(t->width(), t->height()), c.texture) << c.path << " at " << c.asked;
    }
    sprites.Clear();
    EXPECT_EQ(sprites.textureCount(), 0);
}

TEST_F(SpriteCacheTest, PngHasOneTextureAtItsOwnSize) {
    const Texture* t = sprites.Get("tile.png", 100);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 12);
    // The height asked for plays no part with a png, so 100 and 7 share one texture.
    EXPECT_EQ(sprites.Get("tile.png", 7), t);
    EXPECT_EQ(sprites.stats().misses, 1);
    EXPECT_EQ(sprites.NativeSize(sprites.Find("tile.png")), (PixelSize{12, 6}));
}

TEST_F(SpriteCacheTest, MissingOrBrokenArtFailsOnceAndIsSaidOnce) {
    for (const char* path : {"nothing.svg", "broken.svg"}) {
        lines.clear();
        const int readsBefore = assets.reads();
        for (int frame = 0; frame < 5; ++frame) {
            sprites.NextFrame();
            EXPECT_EQ(sprites.Get(path, 50), nullptr) << path;
        }
        EXPECT_EQ(assets.reads() - readsBefore, 1) << path << " is not read again every frame";
        ASSERT_EQ(lines.size(), 1u) << path;
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    }
    EXPECT_EQ(sprites.Get(kNoSprite, 10), nullptr);
    EXPECT_EQ(sprites.Find(""), kNoSprite);
    // A new asset source may have it.
    engine::MemoryAssetSource more;
    more.Put("nothing.svg", SolidSvg("#ffffff"));
    sprites.SetAssets(&more);
    EXPECT_NE(sprites.Get("nothing.svg", 50), nullptr);
}

TEST_F(SpriteCacheTest, OldBucketsGoButNotOnesInUseThisFrame) {
    const SpriteId coin = sprites.Find("coin.svg");
    const int kept = SpriteCache::kBucketsPerPath;
    // Each height doubles the last and lands in a bucket of its own. This needs kept to be at most
    // 8, since 10 << 8 is the 2560 asked for next.
    for (int i = 0; i < kept; ++i) sprites.Get(coin, 10 << i);
    EXPECT_EQ(sprites.textureCount(), kept);
    // All were used this frame: one more joins rather than pull one out from under a draw.
    sprites.Get(coin, 2560);
    EXPECT_EQ(sprites.textureCount(), kept + 1);
    EXPECT_EQ(sprites.stats().evictions, 0);
    sprites.NextFrame();
    sprites.Get(coin, 2560);
    sprites.Get(coin, 4000);
    // In the new frame just 2560 had been used, so an older texture could go as 4000 came in, and
    // the count stays the same.
    EXPECT_EQ(sprites.textureCount(), kept + 1);
    EXPECT_EQ(sprites.stats().evictions, 1);
}

// A picture prepared ahead is rasterised off the frame and drawn from the texture made of it:
// the same pixels as one rasterised when first drawn, and never rasterised twice.
TEST_F(SpriteCacheTest, PreparedArtIsMadeOnceOffTheFrameAndDrawsAsRasterisedArt) {
    const SpriteId coin = sprites.Find("coin.svg");
    sprites.Prepare(coin, 100);
    sprites.Prepare(coin, 105);  // the same bucket: asked once
    EXPECT_EQ(sprites.preparing(), 1);
    EXPECT_EQ(assets.reads(), 1);
    // Asked before the worker is surely done: the texture is waited for, not made again.
    const Texture* early = sprites.Get(coin, 100);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(sprites.preparing(), 0);
    EXPECT_EQ(sprites.stats().misses, 1);
    EXPECT_EQ(assets.reads(), 1);
    EXPECT_EQ(PixelSize(early->width(), early->height()), PixelSize(224, 112));

    // Prepared and taken up at a frame's turn, then drawn: no decoding inside that drawing.
    sprites.Prepare(coin, 300);
    for (int i = 0; i < 1000 && sprites.preparing() > 0; ++i) {
        sprites.NextFrame();
        if (sprites.preparing() > 0) SDL_Delay(1);
    }
    ASSERT_EQ(sprites.preparing(), 0);
    const int reads = assets.reads(), misses = sprites.stats().misses;
    EXPECT_NE(sprites.Get(coin, 300), nullptr);
    EXPECT_EQ(assets.reads(), reads);
    EXPECT_EQ(sprites.stats().misses, misses);

    // Nothing to prepare for art already made, missing, broken or not SVG.
    sprites.Prepare(coin, 100);
    sprites.Prepare(sprites.Find("tile.png"), 50);
    sprites.Prepare(sprites.Find("nothing.svg"), 50);
    EXPECT_EQ(sprites.preparing(), 0);
    EXPECT_EQ(sprites.Get("nothing.svg", 50), nullptr);
    sprites.Prepare(sprites.Find("broken.svg"), 50);
    EXPECT_EQ(sprites.Get("broken.svg", 50), nullptr) << "a picture the worker cannot rasterise fails as drawn";
    EXPECT_EQ(sprites.preparing(), 0);
}

// Art wanted at a new size while a picture of it within twice or half that size is made: the
// nearest stands in, and the wanted one, made on the worker, is drawn from the same frame in
// every run (kStandInFrames after it was asked), however fast the worker is.
TEST_F(SpriteCacheTest, ANewSizeOfMadeArtComesFromTheWorkerWhileTheNearestStandsIn) {
    sprites.SetStandIns(true);
    const SpriteId coin = sprites.Find("coin.svg");
    const Texture* first = sprites.Get(coin, 100);
    ASSERT_NE(first, nullptr);
    struct Case {
        int asked;
        int drawnHeight;  // of the texture handed out at once
        bool rasterisedInFrame;
    };
    const Case cases[] = {
        {150, 112, false},  // within twice: stands in
        {20, 0, true},      // far smaller: nothing near, made at once
        {500, 0, true},     // far larger
    };
    for (const Case& c : cases) {
        const int made = sprites.stats().misses, standIns = sprites.stats().standIns;
        const Texture* t = sprites.Get(coin, c.asked);
        ASSERT_NE(t, nullptr) << c.asked;
        const int wanted = SpriteCache::SizeBucket(c.asked);
        if (c.rasterisedInFrame) {
            EXPECT_EQ(t->height(), wanted) << c.asked;
            EXPECT_EQ(sprites.stats().misses, made + 1) << c.asked;
            continue;
        }
        EXPECT_EQ(t->height(), c.drawnHeight) << c.asked;
        EXPECT_EQ(sprites.stats().misses, made) << c.asked << ": nothing rasterised inside the frame";
        EXPECT_EQ(sprites.stats().standIns, standIns + 1) << c.asked;
        // Done or not, the worker's picture is drawn from the same frame on.
        for (int f = 1; f < SpriteCache::kStandInFrames; ++f) {
            sprites.NextFrame();
            EXPECT_EQ(sprites.Get(coin, c.asked)->height(), c.drawnHeight) << c.asked << " frame " << f;
        }
        sprites.NextFrame();
        EXPECT_EQ(sprites.Get(coin, c.asked)->height(), wanted) << c.asked;
        EXPECT_EQ(sprites.stats().misses, made + 1) << c.asked;
        EXPECT_EQ(sprites.preparing(), 0) << c.asked;
    }
    // A picture of one drawn size, for art drawn before: none (the caller draws the art
    // stretched) until the worker's is drawn from, at the same frame.
    const SizedLook look{{90, 40}};
    const int made = sprites.stats().misses;
    for (int f = 0; f < SpriteCache::kStandInFrames; ++f) {
        EXPECT_EQ(sprites.GetSized(coin, look), nullptr) << "frame " << f;
        sprites.NextFrame();
    }
    const Texture* sized = sprites.GetSized(coin, look);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(PixelSize(sized->width(), sized->height()), look.size);
    EXPECT_EQ(sprites.stats().misses, made + 1);
    EXPECT_EQ(sprites.stats().prepared, sprites.stats().misses - 3) << "all but the three made at once";

    // A screenshot's frame draws every size at once.
    sprites.SetStandIns(false);
    EXPECT_EQ(sprites.Get(coin, 90)->height(), 96);
    EXPECT_NE(sprites.GetSized(coin, SizedLook{{70, 30}}), nullptr);
}

TEST_F(SpriteCacheTest, ClearingDropsPicturesOnTheirWay) {
    const SpriteId coin = sprites.Find("coin.svg");
    for (int h = 16; h <= 1024; h *= 2) sprites.Prepare(coin, h);
    sprites.Clear();
    EXPECT_EQ(sprites.preparing(), 0);
    sprites.NextFrame();
    EXPECT_EQ(sprites.textureCount(), 0);
}

// Past the byte budget the least recently drawn pictures go, whatever their path; pictures of
// this frame stay, even past it.
TEST_F(SpriteCacheTest, ABudgetOfBytesKeepsTheRecentlyDrawnPictures) {
    assets.Put("a.svg", SolidSvg("#ff0000", 10, 10));
    assets.Put("b.svg", SolidSvg("#00ff00", 10, 10));
    assets.Put("c.svg", SolidSvg("#0000ff", 10, 10));
    const int64_t picture = 64 * 64 * 4;  // each drawn 64 pixels high
    sprites.SetByteBudget(2 * picture);
    const SpriteId a = sprites.Find("a.svg"), b = sprites.Find("b.svg"), c = sprites.Find("c.svg");
    const Texture* first = sprites.Get(a, 64);
    sprites.NextFrame();
    sprites.Get(b, 64);
    sprites.NextFrame();
    sprites.Get(a, 64);  // drawn again: now b is the least recent
    sprites.Get(c, 64);
    EXPECT_EQ(sprites.textureBytes(), 2 * picture);
    EXPECT_EQ(sprites.stats().evictions, 1);
    const int made = sprites.stats().misses;
    EXPECT_EQ(sprites.Get(a, 64), first) << "a stayed";
    EXPECT_EQ(sprites.stats().misses, made);

    // All three in one frame: none is taken from under the frame's drawing.
    sprites.Get(b, 64);
    EXPECT_EQ(sprites.textureCount(), 3);
    EXPECT_EQ(sprites.textureBytes(), 3 * picture);
    sprites.NextFrame();
    sprites.Get(c, 128);
    EXPECT_LE(sprites.textureBytes(), std::max<int64_t>(2 * picture, 128 * 128 * 4));
    EXPECT_EQ(sprites.textureCount(), 1);
    sprites.Clear();
    EXPECT_EQ(sprites.textureBytes(), 0);
}

}  // namespace
}  // namespace render_test
