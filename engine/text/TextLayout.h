#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"

namespace engine {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextLayoutSettings {
    int maxWidth = 0;   // the box width in pixels; 0: as wide as the text, never wrapped
    bool wrap = true;   // false: lines only at hard breaks, maxWidth still aligns and fits
    int boxHeight = 0;  // pixels; 0: as tall as the text
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    float lineSpacing = 1.0f;  // times each line's own height
    int outline = 0;           // pixels around every glyph
    TextColor outlineColor{0, 0, 0, 255};
    // Shrinks every size alike, down to bestFitMinSize, until the text fits the box.
    bool bestFit = false;
    int bestFitMinSize = 10;

    bool operator==(const TextLayoutSettings&) const = default;
};

// A piece of one line drawn with one face and one style.
struct GlyphRun {
    FontFaceId face = -1;
    TextStyle style;
    uint32_t begin = 0, end = 0;  // bytes of TextLayoutResult::text
    int x = 0;                    // from the block's left edge
    int width = 0;
};

struct TextLine {
    uint32_t firstRun = 0, runCount = 0;
    int x = 0, y = 0;  // from the block's top-left
    int width = 0;
    int ascent = 0;  // baseline below y
    int height = 0;
};

struct TextLayoutResult {
    std::string text;  // visible characters of every span, back to back
    std::vector<GlyphRun> runs;
    std::vector<TextLine> lines;
    int width = 0, height = 0;     // the block of lines
    int offsetX = 0, offsetY = 0;  // the block's place in the box, after alignment
    float scale = 1;               // best fit's size factor
    int missingGlyphs = 0;         // characters no face of the chain has

    void Clear();
};

// Lays rich-text spans out in lines: each character drawn by the first face of the chain
// that has it, words wrapped at spaces, Han and kana characters at any character (not before
// closing punctuation), and a word wider than the box broken between characters. Reuses its
// own and the result's buffers, so laying out again allocates nothing once they have grown.
class TextLayout {
public:
    // Room for a label's usual text from the start, so a counter's longer values allocate nothing.
    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) { chars_.reserve(32); }

    void Build(std::span<const TextSpan> spans, const std::vector<FontFaceId>& chain,
               const TextLayoutSettings& settings, TextLayoutResult& out);

    FontLibrary& fonts() { return fonts_; }

private:
    struct Char {
        uint32_t byte;
        uint32_t span;
        int16_t face;
        uint8_t flags;
    };

    void Itemise(std::span<const TextSpan> spans, const std::vector<FontFaceId>& chain, TextLayoutResult& out);
    void BuildAt(std::span<const TextSpan> spans, float scale, const TextLayoutSettings& settings,
                 TextLayoutResult& out);
    void BreakLines(std::span<const TextSpan> spans, float scale, int maxWidth, TextLayoutResult& out);
    void EmitLine(std::span<const TextSpan> spans, float scale, size_t from, size_t to, TextLayoutResult& out);
    int Measure(std::span<const TextSpan> spans, float scale, size_t from, size_t to, const TextLayoutResult& out);
    int MeasurePiece(FontFaceId face, const TextStyle& style, float scale, std::string_view text);
    uint32_t ByteAt(size_t charIndex, const TextLayoutResult& out) const;

    FontLibrary& fonts_;
    std::vector<Char> chars_;
    std::vector<std::pair<size_t, size_t>> breaks_;  // char ranges of lines
};

// A size scaled by best fit, never below one pixel.
int ScaledSize(int size, float scale);

}  // namespace engine
