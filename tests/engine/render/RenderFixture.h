/*
 * Supplies what the render tests share: small SVG pictures made in memory, plain colours to
 * compare with, and a fixture that joins an engine to an off-screen renderer. The constructor
 * fills the asset source and builds the render system; a test then places pictures with AddSprite
 * and reads pixels from Frame, which captures the scene as it stands.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MemoryAssetSource.h"
#include "engine/core/Engine.h"
#include "engine/render/PixelProbe.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace render_test {

using namespace engine;

// A w x h SVG filled with one colour ("#ff0000").
inline std::string SolidSvg(const char* fill, int w = 100, int h = 100) {
    // With a six-digit colour and three-digit sizes the text is about 140 characters. snprintf
    // cuts longer text at the buffer's end, which would leave broken markup.
    char text[256];
    std::snprintf(text, sizeof text,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' viewBox='0 0 %d %d'>"
                  "<rect width='%d' height='%d' fill='%s'/></svg>",
                  w, h, w, h, w, h, fill);
    return text;
}

// Left half one colour, right half another.
inline std::string SplitSvg(const char* left, const char* right) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                  "<rect width='50' height='100' fill='%s'/><rect x='50' width='50' height='100' fill='%s'/></svg>",
                  left, right);
    return text;
}

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

// An engine drawing off-screen at 128 x 72: with the camera's 7.2 units of height that is
// 10 pixels per world unit, the world's origin at pixel (64, 36).
class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 128, kHeight = 72;

    RenderTest() {
        engine.SetAssets(&assets);
        assets.Put("red.svg", SolidSvg("#ff0000"));
        assets.Put("green.svg", SolidSvg("#00ff00"));
        assets.Put("blue.svg", SolidSvg("#0000ff"));
        assets.Put("white.svg", SolidSvg("#ffffff"));
        assets.Put("split.svg", SplitSvg("#ff0000", "#0000ff"));
        auto renderer = CreateOffscreenRenderer(kWidth, kHeight);
        // RenderSystem replaces a null renderer with a headless one, so a failure shows here with
        // SDL's message and not as a crash in the constructor.
        EXPECT_NE(renderer, nullptr) << SDL_GetError();
        render = std::make_unique<RenderSystem>(engine, std::move(renderer));
    }

    SpriteRenderer& AddSprite(const std::string& path, Vector3 position, Vector2 size = {1, 1},
                              GameObject* parent = nullptr) {
        GameObject& g = engine.CreateGameObject(path, parent);
        g.transform().SetPosition(position);
        auto& s = g.AddComponent<SpriteRenderer>(path);
        s.size = size;
        return s;
    }

    SurfacePtr Frame() {
        SurfacePtr s = render->Capture();
        // ASSERT_NE needs a function returning void, so a failed capture is reported here and the
        // null still goes back to the caller.
        EXPECT_NE(s, nullptr);
        return s;
    }

    // Members are destroyed in reverse order: the render system leaves the engine first, then the
    // engine goes, and last the assets it was given a pointer to.
    engine::MemoryAssetSource assets;
    Engine engine;
    std::unique_ptr<RenderSystem> render;
};

}  // namespace render_test
