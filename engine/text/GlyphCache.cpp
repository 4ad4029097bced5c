#include "engine/text/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Text the shaper moves glyphs in when a font kerns or emboldens: a font that gives these
// their plain side-by-side widths places such characters side by side.
constexpr std::string_view kNeutralProbe = "1,234.567:890 -+%/() 4,711 x10";
constexpr std::string_view kLetterProbe = "AVAWAToTaYoLTFAP.r,y. Wa Sco fj Ty Vo \xC3\x84V \xD0\x93\xD0\xB4";

bool IsAsciiLetter(char32_t cp) { return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'); }

// Latin, Greek and Cyrillic letters: drawn glyph by glyph where the font does not kern them.
// Their combining marks are not among them; a word with one is shaped whole.
bool IsPlainLetter(char32_t cp) {
    return IsAsciiLetter(cp) || (cp >= 0xA1 && cp <= 0x24F) || (cp >= 0x370 && cp <= 0x3FF && cp != 0x37E) ||
           (cp >= 0x400 && cp <= 0x482) || (cp >= 0x48A && cp <= 0x4FF);
}

SDL_Surface* AsArgb(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

uint8_t AlphaAt(const SDL_Surface& s, int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
    return static_cast<uint8_t>(row[x] >> 24);
}

// Adds a w x h coverage picture into out at (x, y), as the rasteriser joins touching glyphs.
void AddInto(CoverageBuffer& out, const uint8_t* src, int w, int h, int pitch, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(out.width, x + w), y1 = std::min(out.height, y + h);
    for (int py = y0; py < y1; ++py) {
        const uint8_t* s = src + (py - y) * pitch + (x0 - x);
        uint8_t* d = out.pixels.data() + static_cast<size_t>(py) * out.width + x0;
        for (int px = x0; px < x1; ++px, ++s, ++d) *d = static_cast<uint8_t>(std::min(255, *d + *s));
    }
}

}  // namespace

void CoverageBuffer::Reset(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    const size_t size = static_cast<size_t>(width) * height;
    if (pixels.size() < size) pixels.resize(size);
    std::fill_n(pixels.begin(), size, uint8_t{0});
}

size_t GlyphCache::pictureBytes() const {
    size_t bytes = coverage_.capacity();
    for (const auto& [key, word] : words_) bytes += word.picture.pixels.capacity();
    return bytes;
}

void GlyphCache::Clear() {
    glyphs_.clear();
    slots_.clear();
    info_.clear();
    coverage_.clear();
    words_.clear();
    wordBytes_ = 0;
}

GlyphCache::Glyph* GlyphCache::GlyphOf(TTF_Font* font, char32_t cp) {
    auto [slot, newFont] = slots_.try_emplace(font, static_cast<uint32_t>(slots_.size()));
    const uint64_t key = (static_cast<uint64_t>(slot->second) << 32) | cp;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0)
        minx = maxx = advance = 0;
    glyph.minx = static_cast<int16_t>(minx);
    glyph.maxx = static_cast<int16_t>(maxx);
    glyph.advance = static_cast<int16_t>(advance);
    return &glyphs_.emplace(key, glyph).first->second;
}

const GlyphCache::Glyph* GlyphCache::PicturedGlyphOf(TTF_Font* font, char32_t cp) {
    // Measuring needs only the metrics; the picture is made when the glyph is first drawn, so
    // a font's probe and a label's measuring rasterise nothing.
    Glyph& glyph = *GlyphOf(font, cp);
    if (glyph.pictured) return &glyph;
    glyph.pictured = true;
    if (SDL_Surface* picture = AsArgb(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255}))) {
        // Only the rows and columns with ink are kept.
        int left = picture->w, right = -1, top = picture->h, bottom = -1;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                if (AlphaAt(*picture, x, y) != 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right >= left) {
            glyph.w = static_cast<uint16_t>(right - left + 1);
            glyph.h = static_cast<uint16_t>(bottom - top + 1);
            const size_t bytes = size_t{glyph.w} * glyph.h;
            if (coverage_.size() + bytes > budget_) {
                // No caller holds a glyph across this call: each is used before the next is asked.
                glyphs_.clear();
                coverage_.clear();
            }
            // Reserved whole once, so the store never moves; its untouched pages cost nothing.
            if (coverage_.capacity() < budget_) coverage_.reserve(budget_);
            glyph.offset = static_cast<uint32_t>(coverage_.size());
            // The picture starts where the glyph's ink does when that lies left of the pen.
            glyph.x = static_cast<int16_t>(left + std::min<int>(0, glyph.minx));
            glyph.y = static_cast<int16_t>(top);
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) coverage_.push_back(AlphaAt(*picture, x, y));
        }
        SDL_FreeSurface(picture);
    }
    return &glyph;
}

const GlyphCache::FontInfo& GlyphCache::Info(TTF_Font* font) {
    if (auto it = info_.find(font); it != info_.end()) return it->second;
    const auto shaped = [this, font](std::string_view probe) {
        scratch_.assign(probe);
        int w = 0, h = 0;
        return TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) == 0 ? w : -1;
    };
    FontInfo info;
    info.glyphsNeutral = SideBySide(font, kNeutralProbe).width() == shaped(kNeutralProbe);
    info.glyphsLetters = info.glyphsNeutral && SideBySide(font, kLetterProbe).width() == shaped(kLetterProbe);
    return info_.emplace(font, info).first->second;
}

bool GlyphCache::ByGlyphs(const FontInfo& info, std::string_view word) const {
    if (!info.glyphsNeutral) return false;
    for (size_t pos = 0; pos < word.size();) {
        const char32_t cp = utf8::Next(word, pos);
        if (cp < 0x80 && !IsAsciiLetter(cp)) continue;
        if (!info.glyphsLetters || !IsPlainLetter(cp)) return false;
    }
    return true;
}

GlyphCache::Word& GlyphCache::WordOf(TTF_Font* font, std::string_view word) {
    key_.assign(reinterpret_cast<const char*>(&font), sizeof font);
    key_.append(word);
    if (auto it = words_.find(key_); it != words_.end()) return it->second;
    if (words_.size() >= kMaxWords || wordBytes_ > budget_) {
        words_.clear();
        wordBytes_ = 0;
    }
    return words_.emplace(key_, Word{}).first->second;
}

int GlyphCache::WordWidth(TTF_Font* font, std::string_view word) {
    Word& w = WordOf(font, word);
    if (w.width < 0) {
        scratch_.assign(word);
        int width = 0, height = 0;
        w.width = TTF_SizeUTF8(font, scratch_.c_str(), &width, &height) == 0 ? width : 0;
    }
    return w.width;
}

GlyphCache::Box GlyphCache::SideBySide(TTF_Font* font, std::string_view text) {
    Box box;
    int pen = 0;
    for (size_t pos = 0; pos < text.size();) {
        const Glyph* g = GlyphOf(font, utf8::Next(text, pos));
        box.low = std::min(box.low, pen + g->minx);
        box.high = std::max(box.high, pen + std::max<int>(g->maxx, g->advance));
        pen += g->advance;
    }
    return box;
}

int GlyphCache::Width(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return 0;
    if (!ByGlyphs(Info(font), text)) return WordWidth(font, text);
    return SideBySide(font, text).width();
}

void GlyphCache::Draw(TTF_Font* font, std::string_view text, CoverageBuffer& out, int x, int y, TTF_Font* spacing) {
    if (!font || text.empty()) return;
    if (!spacing) spacing = font;
    if (!ByGlyphs(Info(spacing), text)) {
        Word& word = WordOf(font, text);
        if (!word.drawn) {
            word.drawn = true;
            scratch_.assign(text);
            if (SDL_Surface* picture = AsArgb(TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255}))) {
                word.picture.Reset(picture->w, picture->h);
                wordBytes_ += word.picture.pixels.size();
                for (int py = 0; py < picture->h; ++py)
                    for (int px = 0; px < picture->w; ++px)
                        word.picture.pixels[static_cast<size_t>(py) * picture->w + px] = AlphaAt(*picture, px, py);
                SDL_FreeSurface(picture);
            }
        }
        AddInto(out, word.picture.pixels.data(), word.picture.width, word.picture.height, word.picture.width, x, y);
        return;
    }
    // The rasteriser's picture starts at the leftmost ink when that lies left of the pen.
    int pen = x - SideBySide(spacing, text).low;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = utf8::Next(text, pos);
        const int advance = GlyphOf(spacing, cp)->advance;
        const Glyph* g = PicturedGlyphOf(font, cp);
        if (g->w > 0) AddInto(out, coverage_.data() + g->offset, g->w, g->h, g->w, pen + g->x, y + g->y);
        pen += advance;
    }
}

}  // namespace engine
