// The off-screen renderer leaves the clear squares of large pictures out and copies wholly
// opaque ones without blending; what it draws must be what SDL draws from the whole pictures.

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <functional>
#include <random>

#include "engine/render/PixelProbe.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kW = 160, kH = 120;

// 96 x 80: clear, opaque and see-through squares, and stray single pixels of every alpha.
SurfacePtr SeeThrough() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 96, 80, 32, SDL_PIXELFORMAT_RGBA32));
    std::mt19937 random(5);
    auto* pixels = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 96; ++x) {
            const int column = x / 16;
            Uint32 alpha = column == 0 || column == 3 ? 0 : column == 1 ? 255 : random() % 256;
            if (column == 4 && y >= 48) alpha = 0;
            pixels[y * 96 + x] = (alpha << 24) | (random() & 0xffffffu);
        }
    pixels[20 * 96 + 50] = 0x80ff00ffu;  // one pixel in a clear square
    return s;
}

// 80 x 64, every pixel opaque.
SurfacePtr Opaque() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 80, 64, 32, SDL_PIXELFORMAT_RGBA32));
    std::mt19937 random(9);
    auto* pixels = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < 80 * 64; ++i) pixels[i] = 0xff000000u | (random() & 0xffffffu);
    return s;
}

struct Case {
    const char* what;
    bool opaque;  // which picture
    RectI src;    // empty: the whole picture
    RectF dest;
    Color tint = Color::White();
    BlendMode blend = BlendMode::Alpha;
    float angle = 0;
    Flip flip = Flip::None;
    bool mesh = false;  // drawn as a quad mesh, as sprites are
};

// The case as SDL draws it from the whole texture, as the engine's draws did before squares.
void DrawWithSdl(SDL_Renderer* r, SDL_Texture* t, const Case& c) {
    const auto byte = [](float v) { return static_cast<Uint8>(v * 255 + 0.5f); };
    SDL_SetTextureColorMod(t, byte(c.tint.r), byte(c.tint.g), byte(c.tint.b));
    SDL_SetTextureAlphaMod(t, byte(c.tint.a));
    SDL_SetTextureBlendMode(t, c.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_Rect src{c.src.x, c.src.y, c.src.w, c.src.h};
    const SDL_Rect* from = c.src.empty() ? nullptr : &src;
    if (c.angle == 0 && c.flip == Flip::None) {
        const SDL_Rect dst{static_cast<int>(c.dest.x), static_cast<int>(c.dest.y), static_cast<int>(c.dest.w),
                           static_cast<int>(c.dest.h)};
        SDL_RenderCopy(r, t, from, &dst);
    } else {
        const SDL_FRect dst{c.dest.x, c.dest.y, c.dest.w, c.dest.h};
        const SDL_FPoint centre{c.dest.w / 2, c.dest.h / 2};
        SDL_RenderCopyExF(r, t, from, &dst, c.angle, &centre, static_cast<SDL_RendererFlip>(c.flip));
    }
}

void DrawWithEngine(Renderer& r, const Texture& t, const Case& c) {
    if (!c.mesh) {
        r.DrawTexture(t, QuadDraw{c.src, c.dest, c.angle, {0.5f, 0.5f}, c.flip, c.tint, c.blend});
        return;
    }
    const float u0 = static_cast<float>(c.src.x) / static_cast<float>(t.width());
    const float v0 = static_cast<float>(c.src.y) / static_cast<float>(t.height());
    const float u1 = static_cast<float>(c.src.x + c.src.w) / static_cast<float>(t.width());
    const float v1 = static_cast<float>(c.src.y + c.src.h) / static_cast<float>(t.height());
    const RectF& d = c.dest;
    const std::array<Vertex, 4> corners{{{{d.x, d.y + d.h}, c.tint, {u0, v1}},
                                         {{d.x, d.y}, c.tint, {u0, v0}},
                                         {{d.x + d.w, d.y}, c.tint, {u1, v0}},
                                         {{d.x + d.w, d.y + d.h}, c.tint, {u1, v1}}}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    r.DrawGeometry(&t, corners, indices, c.blend);
}

// One renderer of the engine's and one of SDL's own, the same two pictures in each.
class SoftwareCopyTest : public ::testing::Test {
protected:
    SoftwareCopyTest() : engine(CreateOffscreenRenderer(kW, kH)) {
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
        sdl = SDL_CreateSoftwareRenderer(target.get());
        for (int i = 0; i < 2; ++i) {
            engineTextures[i] = engine->CreateTexture(*pictures[i]);
            sdlTextures[i] = SDL_CreateTextureFromSurface(sdl, pictures[i].get());
        }
    }
    ~SoftwareCopyTest() override {
        for (SDL_Texture* t : sdlTextures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(sdl);
    }

    // Pixels that differ when both draw the scene over a half-transparent clear, cut to a clip
    // that leaves the bottom rows out. The clear changes from frame to frame, so pixels left
    // from the frame before show.
    int Differing(std::initializer_list<const Case*> scene) {
        const Uint8 blue = static_cast<Uint8>(102 + 40 * (frame++ % 3));
        engine->BeginFrame();
        engine->Clear({51 / 255.0f, 77 / 255.0f, blue / 255.0f, 153 / 255.0f});
        engine->PushClip({0, 0, kW, kH - 6});
        for (const Case* c : scene) DrawWithEngine(*engine, *engineTextures[c->opaque], *c);
        engine->PopClip();
        SurfacePtr drawn = engine->ReadPixels();
        engine->EndFrame();

        SDL_SetRenderDrawColor(sdl, 51, 77, blue, 153);
        SDL_RenderClear(sdl);
        const SDL_Rect clip{0, 0, kW, kH - 6};
        SDL_RenderSetClipRect(sdl, &clip);
        for (const Case* c : scene) DrawWithSdl(sdl, sdlTextures[c->opaque], *c);
        SDL_RenderSetClipRect(sdl, nullptr);
        SurfacePtr want(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
        if (!drawn || SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, want->pixels, want->pitch) != 0)
            return -1;
        return CountDifferent(*drawn, *want);
    }

    SurfacePtr pictures[2] = {SeeThrough(), Opaque()};
    std::unique_ptr<Renderer> engine;
    std::unique_ptr<Texture> engineTextures[2];
    SurfacePtr target;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* sdlTextures[2] = {};
    int frame = 0;
};

TEST_F(SoftwareCopyTest, PicturesDrawnBySquaresMatchSdlDrawingThemWhole) {
    const Color half{1, 1, 1, 0.5f};
    const Color tint{1, 0.54f, 0.39f, 1};
    const Case cases[] = {
        {"see-through, whole", false, {}, {20, 10, 96, 80}},
        {"see-through, part of it", false, {5, 3, 70, 60}, {30, 40, 70, 60}},
        {"see-through, off the edges", false, {}, {-30, 60, 96, 80}},
        {"see-through, tinted", false, {}, {20, 10, 96, 80}, tint},
        {"see-through, half alpha", false, {}, {20, 10, 96, 80}, half},
        {"see-through, additive", false, {}, {20, 10, 96, 80}, Color::White(), BlendMode::Additive},
        {"see-through, scaled", false, {}, {20, 10, 120, 90}},
        {"see-through, mesh", false, {16, 8, 64, 64}, {40, 30, 64, 64}, Color::White(), BlendMode::Alpha, 0,
         Flip::None, true},
        {"opaque, whole", true, {}, {10, 20, 80, 64}},
        {"opaque, part of it off the edges", true, {7, 5, 60, 50}, {120, -10, 60, 50}},
        {"opaque, tinted", true, {}, {10, 20, 80, 64}, tint},
        {"opaque, half alpha", true, {}, {10, 20, 80, 64}, half},
        {"opaque, additive", true, {}, {10, 20, 80, 64}, half, BlendMode::Additive},
        {"opaque, scaled", true, {}, {10, 20, 100, 70}},
        {"opaque, turned", true, {}, {10, 20, 80, 64}, Color::White(), BlendMode::Alpha, 30},
        {"opaque, mirrored", true, {}, {10, 20, 80, 64}, Color::White(), BlendMode::Alpha, 0, Flip::X},
        {"opaque, mesh", true, {0, 0, 80, 64}, {50, 30, 80, 64}, half, BlendMode::Alpha, 0, Flip::None, true},
    };
    // Over the see-through picture, so the pixels drawn over are of every kind.
    const Case under{"", false, {}, {40, 20, 96, 80}};
    for (const Case& c : cases) EXPECT_EQ(Differing({&under, &c}), 0) << c.what;
}

// The clear is left out where opaque copies drawn first cover the output, and only there.
TEST_F(SoftwareCopyTest, OpaqueCopiesDrawnFirstStandInForTheClear) {
    const Case left{"", true, {}, {0, 0, 80, 64}}, right{"", true, {}, {80, 0, 80, 64}};
    const Case below{"", true, {}, {0, 64, 80, 64}}, apart{"", true, {}, {60, 90, 80, 64}};
    const Case inside{"", true, {10, 10, 40, 30}, {20, 10, 40, 30}}, mesh{"", true, {0, 0, 80, 64}, {80, 0, 80, 64}};
    Case faded = right;
    faded.tint = {1, 1, 1, 0.5f};
    Case meshCase = mesh;
    meshCase.mesh = true;
    const Case over{"", false, {}, {40, 20, 96, 80}};
    struct Scene {
        const char* what;
        std::initializer_list<const Case*> draws;
    };
    const Scene scenes[] = {
        {"side by side", {&left, &right, &over}},
        {"side by side, the second as a mesh", {&left, &meshCase, &over}},
        {"stacked, then apart", {&left, &below, &apart, &over}},
        {"one inside the other", {&left, &inside, &over}},
        {"then a faded one", {&left, &faded, &over}},
        {"nothing but opaque copies", {&left, &right}},
        {"the clip cuts the last rows", {&below}},
    };
    for (const Scene& s : scenes) EXPECT_EQ(Differing(s.draws), 0) << s.what;
}

}  // namespace
}  // namespace engine
