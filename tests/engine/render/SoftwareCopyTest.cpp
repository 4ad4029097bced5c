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
        QuadDraw q;
        q.src = c.src;
        q.dest = c.dest;
        q.tint = c.tint;
        q.blend = c.blend;
        q.angle = c.angle;
        q.flip = c.flip;
        r.DrawTexture(t, q);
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

TEST(SoftwareCopyTest, PicturesDrawnBySquaresMatchSdlDrawingThemWhole) {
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
    SurfacePtr pictures[2] = {SeeThrough(), Opaque()};
    std::unique_ptr<Renderer> engine = CreateOffscreenRenderer(kW, kH);
    ASSERT_NE(engine, nullptr) << SDL_GetError();
    std::unique_ptr<Texture> engineTextures[2] = {engine->CreateTexture(*pictures[0]),
                                                  engine->CreateTexture(*pictures[1])};
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    SDL_Texture* sdlTextures[2] = {SDL_CreateTextureFromSurface(sdl, pictures[0].get()),
                                   SDL_CreateTextureFromSurface(sdl, pictures[1].get())};
    // Under each case: a half-transparent clear, and the see-through picture over it, so the
    // pixels drawn over are of every kind.
    const Case under{"", false, {}, {40, 20, 96, 80}};
    const Color clear{0.2f, 0.3f, 0.4f, 0.6f};
    for (const Case& c : cases) {
        engine->BeginFrame();
        engine->Clear(clear);
        engine->PushClip({0, 0, kW, kH - 6});
        DrawWithEngine(*engine, *engineTextures[0], under);
        DrawWithEngine(*engine, *engineTextures[c.opaque], c);
        engine->PopClip();
        SurfacePtr drawn = engine->ReadPixels();
        engine->EndFrame();

        SDL_SetRenderDrawColor(sdl, 51, 77, 102, 153);
        SDL_RenderClear(sdl);
        const SDL_Rect clip{0, 0, kW, kH - 6};
        SDL_RenderSetClipRect(sdl, &clip);
        DrawWithSdl(sdl, sdlTextures[0], under);
        DrawWithSdl(sdl, sdlTextures[c.opaque], c);
        SDL_RenderSetClipRect(sdl, nullptr);
        SurfacePtr want(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, want->pixels, want->pitch), 0);

        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(CountDifferent(*drawn, *want), 0) << c.what;
    }
    for (SDL_Texture* t : sdlTextures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdl);
}

}  // namespace
}  // namespace engine
