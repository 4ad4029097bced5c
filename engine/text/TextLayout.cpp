/*
 * Turns styled spans into lines of glyph runs with pixel positions, shrinking the text to a box
 * when best fit asks for it. A build first flattens the spans into one string and a table of
 * characters with their face and break flags, none of which depends on size. A second pass cuts
 * that table into line ranges, makes runs of them and aligns the lines; best fit repeats this pass
 * alone. The table and ranges are members shared by the steps, so the table must be filled first.
 */
#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

enum CharFlag : uint8_t {
    kSpace = 1,
    kNewline = 2,
    kBreakBefore = 4,    // a line may start here without a space before it
    kNoSplitBefore = 8,  // a mark or conjunct part that stays with the character before it
};

bool IsSpace(char32_t cp) { return cp == ' ' || cp == 0x3000; }

bool IsFormat(char32_t cp) {
    return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF || cp < 0x20;
}

// Scripts written without spaces, where a line may break between any two characters.
bool IsCjk(char32_t cp) {
    // Hangul syllables (from U+AC00) fall in none of these ranges, so Korean text wraps at its
    // spaces.
    return (cp >= 0x2E80 && cp <= 0x303F) || (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Closing punctuation and small kana never start a line; opening brackets never end one.
bool NoBreakBefore(char32_t cp) {
    // The ASCII marks matter only beside a CJK character, because break flags are set nowhere
    // else.
    static constexpr char32_t kClosing[] = {
        U'、', U'。', U'，', U'．', U'！', U'？', U'）', U'」', U'』', U'】', U'〕', U'〉', U'》', U'ー', U'・',
        U'：', U'；', U'…', U'～', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ',
        U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', '!', '?', ',', '.', ')', ':', ';', '%'};
    return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}

bool NoBreakAfter(char32_t cp) {
    static constexpr char32_t kOpening[] = {U'（', U'「', U'『', U'【', U'〔', U'〈', U'《', '(', '$'};
    return std::find(std::begin(kOpening), std::end(kOpening), cp) != std::end(kOpening);
}

bool IsMark(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x0900 && cp <= 0x0903) || (cp >= 0x093A && cp <= 0x094F) ||
           (cp >= 0x0951 && cp <= 0x0957) || (cp >= 0x0962 && cp <= 0x0963) || cp == 0x200C || cp == 0x200D;
}

// Free space is negative when the text overflows its box: -20 moves right-aligned text 20 to the
// left and centred text 10, so it hangs over both sides.
int Align(int free, int mode) { return mode == 0 ? 0 : mode == 1 ? free / 2 : free; }

}  // namespace

int ScaledSize(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

void TextLayoutResult::Clear() {
    text.clear();
    runs.clear();
    lines.clear();
    width = height = offsetX = offsetY = 0;
    scale = 1;
    missingGlyphs = 0;
}

// Best fit is a binary search over whole sizes of the largest span, the others shrinking by the
// same factor. With a largest size of 40 and a minimum of 10, the first try is (10 + 39) / 2 = 24,
// a factor of 0.6, which turns a span of 20 into 12. If no size fits, the minimum is used and the
// text overflows.
void TextLayout::Build(std::span<const TextSpan> spans, const std::vector<FontFaceId>& chain,
                       const TextLayoutSettings& settings, TextLayoutResult& out) {
    out.Clear();
    Itemise(spans, chain, out);
    if (chain.empty()) return;
    BuildAt(spans, 1.0f, settings, out);

    const auto fits = [&] {
        return (settings.maxWidth <= 0 || out.width <= settings.maxWidth) &&
               (settings.boxHeight <= 0 || out.height <= settings.boxHeight);
    };
    if (!settings.bestFit || fits()) return;

    int reference = 1;
    for (const auto& span : spans) reference = std::max(reference, span.style.size);
    // The minimum bounds the largest span only: when that shrinks from 40 to 10, a span of 20 goes
    // to 5. If minimum and reference are equal, the loop is skipped and the scale stays 1.
    const int minSize = std::clamp(settings.bestFitMinSize, 1, reference);
    int lo = minSize, hi = reference - 1, best = minSize;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        BuildAt(spans, static_cast<float>(mid) / static_cast<float>(reference), settings, out);
        if (fits()) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // The last size tried may be one that did not fit, so the best one is laid out again.
    BuildAt(spans, static_cast<float>(best) / static_cast<float>(reference), settings, out);
}

// Runs once per build, however many sizes best fit tries, so missing glyphs are not counted twice.
// The previous character carries over between spans, so a style change inside a word does not open
// a line break.
void TextLayout::Itemise(std::span<const TextSpan> spans, const std::vector<FontFaceId>& chain,
                         TextLayoutResult& out) {
    chars_.clear();
    FontFaceId current = -1;
    char32_t previous = 0;
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        for (size_t pos = 0; pos < text.size();) {
            char32_t cp = utf8::Next(text, pos);
            // Fonts draw control characters as boxes; a tab reads as a space.
            if (cp == '\t') cp = ' ';
            // Dropped characters get no table entry and no bytes in out.text, which is why offsets
            // count bytes of out.text and not of the span.
            if (cp < 0x20 && cp != '\n') continue;
            const uint32_t byte = static_cast<uint32_t>(out.text.size());
            if (cp == '\n') {
                chars_.push_back({byte, static_cast<uint32_t>(s), static_cast<int16_t>(current), kNewline});
                out.text += '\n';
                previous = 0;
                continue;
            }
            const FontFaceId face = fonts_.FaceFor(chain, cp, current);
            if (face >= 0 && !IsSpace(cp) && !IsFormat(cp) && !fonts_.HasGlyph(face, cp)) ++out.missingGlyphs;
            uint8_t flags = 0;
            if (IsSpace(cp)) flags |= kSpace;
            if ((IsCjk(cp) || IsCjk(previous)) && previous != 0 && !NoBreakBefore(cp) && !NoBreakAfter(previous))
                flags |= kBreakBefore;
            // After U+094D (the Devanagari virama) or U+200D the next character joins the one
            // before, so it is flagged though it may be no mark itself.
            if (IsMark(cp) || previous == 0x094D || previous == 0x200D) flags |= kNoSplitBefore;
            chars_.push_back({byte, static_cast<uint32_t>(s), static_cast<int16_t>(face), flags});
            utf8::Append(out.text, cp);
            current = face;
            previous = cp;
        }
    }
    // A newline before any drawn character takes the chain's first face.
    const FontFaceId first = chain.empty() ? -1 : chain.front();
    // Going backwards, a character without a face takes the face of the one after it; the chain's
    // first face is left for those with nothing after them.
    FontFaceId next = first;
    for (size_t i = chars_.size(); i-- > 0;) {
        if (chars_[i].face < 0) chars_[i].face = static_cast<int16_t>(next);
        next = chars_[i].face;
    }
}

uint32_t TextLayout::ByteAt(size_t charIndex, const TextLayoutResult& out) const {
    return charIndex < chars_.size() ? chars_[charIndex].byte : static_cast<uint32_t>(out.text.size());
}

int TextLayout::MeasurePiece(FontFaceId face, const TextStyle& style, float scale, std::string_view text) {
    TTF_Font* font = fonts_.Font(face, ScaledSize(style.size, scale), style.bold);
    return fonts_.glyphs().Width(font, text);
}

// Sums the pieces of [from, to) that share span and face. EmitLine splits the same way, so a line
// judged to fit comes out at the width measured here.
int TextLayout::Measure(std::span<const TextSpan> spans, float scale, size_t from, size_t to,
                        const TextLayoutResult& out) {
    int width = 0;
    size_t start = from;
    for (size_t i = from + 1; i <= to; ++i) {
        if (i < to && chars_[i].span == chars_[start].span && chars_[i].face == chars_[start].face) continue;
        const uint32_t b = chars_[start].byte, e = ByteAt(i, out);
        width += MeasurePiece(chars_[start].face, spans[chars_[start].span].style, scale,
                              std::string_view(out.text).substr(b, e - b));
        start = i;
    }
    return width;
}

// Fills breaks_ greedily, taking words while they fit. With characters 10 wide and a box of 50,
// "aa bb cc" gives the range 0 to 5 (exactly 50), skips the space, then gives 6 to 8. A width of 0
// leaves only the hard breaks.
void TextLayout::BreakLines(std::span<const TextSpan> spans, float scale, int maxWidth, TextLayoutResult& out) {
    breaks_.clear();
    const size_t n = chars_.size();
    if (n == 0) return;
    const auto is = [&](size_t i, uint8_t flag) { return i < n && (chars_[i].flags & flag) != 0; };
    const auto trimEnd = [&](size_t from, size_t to) {
        while (to > from && is(to - 1, kSpace)) --to;
        return to;
    };

    size_t pos = 0;
    while (true) {
        const size_t lineStart = pos;
        size_t fitEnd = lineStart;  // end of the words known to fit
        size_t cursor = lineStart;
        while (true) {
            if (cursor >= n || is(cursor, kNewline)) {
                breaks_.emplace_back(lineStart, trimEnd(lineStart, cursor));
                pos = cursor + 1;
                break;
            }
            if (is(cursor, kSpace)) {
                ++cursor;
                continue;
            }
            size_t wordEnd = cursor + 1;
            while (wordEnd < n && !is(wordEnd, kSpace | kNewline | kBreakBefore)) ++wordEnd;
            if (maxWidth <= 0 || Measure(spans, scale, lineStart, wordEnd, out) <= maxWidth) {
                cursor = fitEnd = wordEnd;
                continue;
            }
            if (fitEnd > lineStart) {
                breaks_.emplace_back(lineStart, trimEnd(lineStart, fitEnd));
                pos = fitEnd;
            } else {
                // One word wider than the box: as many characters as fit, at least one cluster.
                size_t cut = cursor + 1;
                while (cut < wordEnd && is(cut, kNoSplitBefore)) ++cut;
                // Cuts are tried only where a cluster starts. Since cut already lies past the
                // cursor, pos moves forward even when one cluster is wider than the box, and the
                // outer loop ends.
                for (size_t k = cut + 1; k < wordEnd; ++k) {
                    if (is(k, kNoSplitBefore)) continue;
                    if (Measure(spans, scale, lineStart, k, out) > maxWidth) break;
                    cut = k;
                }
                breaks_.emplace_back(lineStart, cut);
                pos = cut;
            }
            // A wrapped line starts at its next word, not at the spaces that separated them.
            while (is(pos, kSpace)) ++pos;
            break;
        }
        // A text ending in a newline goes round once more for an empty last line, so "a\n" has two
        // lines.
        if (pos > n || (pos == n && !is(n - 1, kNewline))) break;
    }
}

void TextLayout::EmitLine(std::span<const TextSpan> spans, float scale, size_t from, size_t to,
                          TextLayoutResult& out) {
    TextLine line;
    line.firstRun = static_cast<uint32_t>(out.runs.size());
    const auto metrics = [&](FontFaceId face, const TextStyle& style) {
        if (TTF_Font* font = fonts_.Font(face, ScaledSize(style.size, scale), style.bold)) {
            line.ascent = std::max(line.ascent, TTF_FontAscent(font));
            line.height = std::max(line.height, TTF_FontLineSkip(font));
        }
    };
    size_t start = from;
    for (size_t i = from + 1; i <= to; ++i) {
        if (i < to && chars_[i].span == chars_[start].span && chars_[i].face == chars_[start].face) continue;
        GlyphRun run;
        run.face = chars_[start].face;
        run.style = spans[chars_[start].span].style;
        run.begin = chars_[start].byte;
        run.end = ByteAt(i, out);
        // Measured before the size is overwritten below, because MeasurePiece scales for itself:
        // 40 at 0.5 must become 20, not 10.
        run.width = MeasurePiece(run.face, run.style, scale,
                                 std::string_view(out.text).substr(run.begin, run.end - run.begin));
        run.style.size = ScaledSize(run.style.size, scale);
        run.x = line.width;
        line.width += run.width;
        metrics(run.face, spans[chars_[start].span].style);
        out.runs.push_back(run);
        start = i;
    }
    if (from >= to) {
        // An empty line is as tall as the text around it.
        const size_t at = std::min(from, chars_.size() - 1);
        // For the blank line after a final newline, from is one past the last character, so the
        // clamp picks the newline's own face and style.
        metrics(chars_[at].face, spans[chars_[at].span].style);
    }
    line.runCount = static_cast<uint32_t>(out.runs.size()) - line.firstRun;
    out.lines.push_back(line);
}

void TextLayout::BuildAt(std::span<const TextSpan> spans, float scale, const TextLayoutSettings& settings,
                         TextLayoutResult& out) {
    out.runs.clear();
    out.lines.clear();
    out.scale = scale;
    BreakLines(spans, scale, settings.wrap ? settings.maxWidth : 0, out);

    int y = 0, width = 0;
    for (const auto& [from, to] : breaks_) {
        EmitLine(spans, scale, from, to, out);
        TextLine& line = out.lines.back();
        line.y = y;
        y += static_cast<int>(std::lround(static_cast<float>(line.height) * settings.lineSpacing));
        width = std::max(width, line.width);
    }
    out.width = width;
    // The last line adds its plain height: two lines of 20 at spacing 1.5 lie at 0 and 30 and make
    // a block of 50, not 60.
    out.height = out.lines.empty() ? 0 : out.lines.back().y + out.lines.back().height;
    // Alignment needs the widest line, so it waits until the lines are measured. Centred in a
    // block of 100, a line of 60 and its runs move right by 20.
    for (TextLine& line : out.lines) {
        line.x = Align(width - line.width, static_cast<int>(settings.hAlign));
        for (uint32_t r = 0; r < line.runCount; ++r) out.runs[line.firstRun + r].x += line.x;
    }
    const int boxWidth = settings.maxWidth > 0 ? settings.maxWidth : width;
    const int boxHeight = settings.boxHeight > 0 ? settings.boxHeight : out.height;
    out.offsetX = Align(boxWidth - width, static_cast<int>(settings.hAlign));
    out.offsetY = Align(boxHeight - out.height, static_cast<int>(settings.vAlign));
}

}  // namespace engine
