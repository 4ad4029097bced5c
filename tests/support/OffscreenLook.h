/*
 * Renders an engine's interface into memory and lets a test read single pixels or save the
 * picture. The constructor links fonts, text drawer, renderer and interface pass, and the
 * destructor takes them apart in the reverse direction. The engine and the assets are only
 * referred to, so they have to outlive this object.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LabelTextDrawer.h"
#include "engine/ui/UiRenderPass.h"

namespace zuli::testing {

// An engine's interface drawn off-screen at the 1280 x 720 design size with the system fonts,
// for tests that look at the pixels and write PNGs to look at.
struct OffscreenLook {
    struct Rgb {
        int r, g, b;
    };

    OffscreenLook(engine::Engine& engine, const engine::AssetSource& assets, engine::Color clear)
        : fonts(&assets), text(fonts) {
        auto renderer = engine::CreateOffscreenRenderer(1280, 720);
        EXPECT_NE(renderer, nullptr);
        render = std::make_unique<engine::RenderSystem>(engine, std::move(renderer));
        render->sprites().SetAssets(&assets);
        render->clearColor = clear;
        EXPECT_TRUE(engine::AddSystemFonts(fonts)) << fonts.lastError();
        pass = std::make_unique<engine::UiRenderPass>(engine);
        pass->SetTextDrawer(&text);
        pass->AttachTo(*render);
    }
    // The pass goes first, as it is attached to the renderer and uses the text drawer. The drawer
    // is cleared while the renderer still exists.
    ~OffscreenLook() {
        pass.reset();
        text.Clear();
        render.reset();
    }

    // The build's screenshots folder.
    static std::filesystem::path ShotFolder() {
        // Without the variable the pictures go to the current folder.
        const char* build = std::getenv("ZULI_BUILD_DIR");
        std::filesystem::path folder = std::filesystem::path(build ? build : ".") / "screenshots";
        std::filesystem::create_directories(folder);
        return folder;
    }
    static Rgb At(const engine::SurfacePtr& frame, int x, int y) {
        // Each pixel takes four bytes with red first. Rows are pitch bytes apart, which may be
        // more than width * 4, so pixel (350, 540) starts at 540 * pitch + 1400. Nothing checks
        // the range, so x and y must lie inside the frame.
        const auto* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    // Has to be declared before text, which is constructed from it; members are initialised in
    // this order.
    engine::FontLibrary fonts;
    engine::LabelTextDrawer text;
    std::unique_ptr<engine::RenderSystem> render;
    std::unique_ptr<engine::UiRenderPass> pass;
};

}  // namespace zuli::testing
