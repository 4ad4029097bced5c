/*
 * Compares the size read from an SVG's text with the size SDL_image rasterises it at. Small
 * hand-written roots cover the accepted and declined forms, then the .svg files under the content
 * folder are held to the same agreement.
 */
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/SvgSize.h"
#include "RenderFixture.h"

namespace render_test {
namespace {

// The size the rasteriser gives an SVG drawn at its own size.
std::optional<PixelSize> RasterisedSize(const std::string& svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // Zero for both sides asks for the picture's own size. The loader leaves the stream open, so
    // it is closed here before the failure return.
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, 0, 0));
    SDL_RWclose(rw);
    if (!s) return std::nullopt;
    return PixelSize{s->w, s->h};
}

TEST(SvgSize, ReadFromTheRootOrLeftToTheRasteriser) {
    struct Case {
        const char* svg;
        std::optional<PixelSize> size;
    };
    // Fractions round up: 12.25 reads as 13.
    const Case cases[] = {
        {"<svg width=\"40\" height=\"20\"><rect/></svg>", PixelSize{40, 20}},
        {"<?xml version='1.0'?><!-- a -->\n<svg\n  xmlns='x' height = '7px' width='12.25'>", PixelSize{13, 7}},
        // The root's own width, not a child's or a longer attribute's.
        {"<svg stroke-width='3' width='30' height='10'><rect width='5' height='5'/></svg>", PixelSize{30, 10}},
        {"<svgx width='1' height='1'/><svg width='9' height='8'>", PixelSize{9, 8}},
        {"<svg width='100%' height='50'>", std::nullopt},
        {"<svg width='2in' height='1in'>", std::nullopt},
        {"<svg viewBox='0 0 10 10'>", std::nullopt},
        {"<svg width='0' height='5'>", std::nullopt},
        {"<svg width='5' height='-5'>", std::nullopt},
        {"<svg width='5 height='5'>", std::nullopt},
        {"<svg this is not", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ReadSvgSize(c.svg), c.size) << c.svg;
    // Where it reads a size, it is the rasteriser's.
    for (const Case& c : cases) {
        // A nullopt only means the reader declines, so the rasteriser's answer is not compared
        // there.
        if (!c.size) continue;
        // Some strings leave the root open, so each gets a closing tag.
        EXPECT_EQ(RasterisedSize(std::string(c.svg) + "</svg>"), c.size) << c.svg;
    }
}

TEST(SvgSize, EveryShippedPictureReadsAsItRasterises) {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    int pictures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(std::filesystem::path(source) / "content")) {
        if (file.path().extension() != ".svg") continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto read = engine::ReadSvgSize(svg);
        // Stricter than the table above: a shipped picture whose size is left to the rasteriser,
        // such as one with only a viewBox, fails here.
        ASSERT_TRUE(read.has_value()) << file.path();
        EXPECT_EQ(read, RasterisedSize(svg)) << file.path();
        ++pictures;
    }
    // Without this, a walk that found no pictures would pass.
    EXPECT_GT(pictures, 100);
}

}  // namespace
}  // namespace render_test
