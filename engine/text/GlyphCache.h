#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// 8-bit coverage (the rasteriser's alpha, without colour), row by row.
struct CoverageBuffer {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;

    // Sized and cleared; the buffer only grows, so a buffer in use allocates nothing.
    void Reset(int w, int h);
};

// Text measured and drawn from pictures made once: single glyphs per opened font and code
// point where the font places glyphs side by side, as its shaper would, and whole words per
// font where it does not (Devanagari, combining marks, kerned pairs, an emboldened font). A
// label whose text changes, a counter's next value, then lays out and draws without the
// rasteriser and allocates nothing once its characters and words have been seen. Widths and
// pixels are those TTF_SizeUTF8 and TTF_RenderUTF8_Blended give the same text.
class GlyphCache {
public:
    GlyphCache() = default;
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The width TTF_SizeUTF8 gives text.
    int Width(TTF_Font* font, std::string_view text);
    // Draws text's coverage into out, its left edge at x and the font's top at y, each glyph
    // combined with what is there by the larger coverage, as the rasteriser joins a line's
    // glyphs. Outside out is cut off. An outlined font's glyphs go where its plain twin
    // (spacing) places them, as the rasteriser places an outline.
    void Draw(TTF_Font* font, std::string_view text, CoverageBuffer& out, int x, int y, TTF_Font* spacing = nullptr);

    // A buffer for one run's coverage at a time, kept between draws.
    CoverageBuffer& scratch() { return scratchInk_; }

    // Forgets every picture and width (fonts closed or reopened).
    void Clear();

    // What the cache holds, for tests and benchmarks.
    size_t glyphCount() const { return glyphs_.size(); }
    size_t wordCount() const { return words_.size(); }
    // The bytes the glyphs' and words' pictures take.
    size_t pictureBytes() const;

    // Shaped texts kept at most; past it they are all forgotten and made again as they come.
    static constexpr size_t kMaxWords = 4096;
    // Bytes of glyph pictures, and of shaped texts' pictures, kept at most: past either, those
    // pictures are all forgotten and made again as they come. A label scaled by an animation
    // asks for a new font size every frame; without a bound, every size's glyphs would stay.
    static constexpr size_t kDefaultPictureBudget = 8u << 20;
    void SetPictureBudget(size_t bytes) { budget_ = bytes; }

private:
    struct Glyph {
        uint32_t offset = 0;       // into coverage_
        int16_t x = 0, y = 0;      // the picture's place from the pen and the font's top
        uint16_t w = 0, h = 0;
        int16_t minx = 0, maxx = 0, advance = 0;
        bool pictured = false;  // w, h, x, y and offset are made
    };
    struct Word {
        int width = -1;
        bool drawn = false;
        CoverageBuffer picture;
    };
    struct FontInfo {
        bool glyphsLetters = false;  // letters too are placed side by side
        bool glyphsNeutral = false;  // digits, spaces and ASCII punctuation are
    };

    // The box TTF_SizeUTF8 gives glyphs laid side by side at their advances, from the pen.
    struct Box {
        int low = 0, high = 0;
        int width() const { return high - low; }
    };
    Box SideBySide(TTF_Font* font, std::string_view text);
    const FontInfo& Info(TTF_Font* font);
    bool ByGlyphs(const FontInfo& info, std::string_view word) const;
    // A glyph's metrics; PicturedGlyphOf also its picture.
    Glyph* GlyphOf(TTF_Font* font, char32_t cp);
    const Glyph* PicturedGlyphOf(TTF_Font* font, char32_t cp);
    Word& WordOf(TTF_Font* font, std::string_view word);
    int WordWidth(TTF_Font* font, std::string_view word);

    std::unordered_map<uint64_t, Glyph> glyphs_;  // font slot << 32 | code point
    std::unordered_map<TTF_Font*, uint32_t> slots_;
    std::unordered_map<TTF_Font*, FontInfo> info_;
    std::vector<uint8_t> coverage_;
    std::unordered_map<std::string, Word> words_;  // font pointer's bytes, then the text
    size_t wordBytes_ = 0;
    size_t budget_ = kDefaultPictureBudget;
    std::string key_;
    std::string scratch_;
    CoverageBuffer scratchInk_;
};

}  // namespace engine
