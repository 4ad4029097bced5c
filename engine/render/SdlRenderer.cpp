#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/OpacityTiles.h"
#include "engine/render/Renderer.h"
#include "engine/render/UprightQuads.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Out-of-range channels are clamped before rounding, so the cast cannot wrap; 0.5 becomes 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Edges rounded to whole pixels, so rectangles that meet still meet. A picture within half a
// pixel of its own size keeps that size: it is then a plain blit, not a scaled one.
SDL_Rect PixelRect(float x, float y, float w, float h, int ownW, int ownH) {
    const int x0 = static_cast<int>(std::lround(x)), y0 = static_cast<int>(std::lround(y));
    // Width comes from the rounded right edge, not the rounded width: x 10.4 and w 30.4 give 10 to
    // 41, and a neighbour starting at 40.8 also starts at 41. With w 20.3 and ownW 20, the width
    // stays 20.
    const int iw = std::fabs(w - static_cast<float>(ownW)) < 0.5f ? ownW : static_cast<int>(std::lround(x + w)) - x0;
    const int ih = std::fabs(h - static_cast<float>(ownH)) < 0.5f ? ownH : static_cast<int>(std::lround(y + h)) - y0;
    return {x0, y0, iw, ih};
}

// A texture area from coordinates in 0..1, at least one texel on each side.
SDL_Rect TexelRect(Vector2 uv0, Vector2 uv1, int w, int h) {
    // Needs w and h of at least 1, or the clamp bounds cross. The start stops one texel short of
    // the end, leaving room for x1: with w 4, both coordinates at 0.5 give x0 2 and x1 3.
    const int x0 = std::clamp(static_cast<int>(std::lround(uv0.x * static_cast<float>(w))), 0, w - 1);
    const int y0 = std::clamp(static_cast<int>(std::lround(uv0.y * static_cast<float>(h))), 0, h - 1);
    const int x1 = std::clamp(static_cast<int>(std::lround(uv1.x * static_cast<float>(w))), x0 + 1, w);
    const int y1 = std::clamp(static_cast<int>(std::lround(uv1.y * static_cast<float>(h))), y0 + 1, h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Upright(float angle) { return std::fmod(angle, 360.0f) == 0; }

// Switches one draw's blend mode and back. A texture rests in the mode its draws want most
// ("over", or none for a wholly opaque picture on the software renderer: there each change
// costs SDL a new blit mapping, and an allocation), the renderer's plain colour in "over".
class BlendScope {
public:
    BlendScope(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode mode,
               SDL_BlendMode resting = SDL_BLENDMODE_BLEND)
        : renderer_(renderer), texture_(texture), resting_(resting), active_(mode != resting) {
        if (active_) Set(mode);
    }
    ~BlendScope() {
        if (active_) Set(resting_);
    }
    BlendScope(const BlendScope&) = delete;
    BlendScope& operator=(const BlendScope&) = delete;

private:
    void Set(SDL_BlendMode mode) {
        if (texture_)
            SDL_SetTextureBlendMode(texture_, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_, mode);
    }

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    SDL_BlendMode resting_;
    bool active_;
};

SDL_BlendMode SdlMode(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_BlendMode Resting(const Texture* texture) {
    return texture && texture->opacity().opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// An unscaled, unturned "over" copy of a wholly opaque picture at full alpha replaces every
// pixel under it, as blending would: copied without.
SDL_BlendMode CopyMode(const Texture* texture, BlendMode mode, Uint8 alpha, bool unscaled) {
    if (mode == BlendMode::Alpha && alpha == 255 && unscaled && Resting(texture) == SDL_BLENDMODE_NONE)
        return SDL_BLENDMODE_NONE;
    return SdlMode(mode);
}

// Both drawing backends: an SDL renderer over a window, or SDL's software renderer over a
// surface of our own.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, RendererKind kind, SDL_Surface* target)
        : renderer_(renderer), kind_(kind), target_(target) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        parts_.reserve(256);
    }
    ~SdlRenderer() override {
        if (white_) SDL_DestroyTexture(white_);
        SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
    }

    RendererKind kind() const override { return kind_; }

    PixelSize outputSize() const override {
        PixelSize s;
        SDL_GetRendererOutputSize(renderer_, &s.width, &s.height);
        return s;
    }

    void Clear(Color color) override {
        const SDL_Color c = ToSdl(color);
        if (target_) {
            // Left until something else is drawn: what wholly opaque copies cover by then (the
            // full-screen scenery: all of it) needs no clearing.
            clear_ = c;
            clearPending_ = true;
            covered_ = {};
            return;
        }
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }

    void DrawTexture(const Texture& texture, const QuadDraw& quad) override {
        SDL_Texture* t = texture.native();
        if (!t || quad.dest.w == 0 || quad.dest.h == 0) return;
        const SDL_Color c = ToSdl(quad.tint);
        if (c.a == 0) return;
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        const SDL_Rect src{quad.src.x, quad.src.y, quad.src.w, quad.src.h};
        // A negative size is a mirror, as a flipped scale gives.
        RectF d = quad.dest;
        int flip = static_cast<int>(quad.flip);
        Vector2 pivot = quad.pivot;
        if (d.w < 0) { d.x += d.w; d.w = -d.w; flip ^= SDL_FLIP_HORIZONTAL; pivot.x = 1 - pivot.x; }
        if (d.h < 0) { d.y += d.h; d.h = -d.h; flip ^= SDL_FLIP_VERTICAL; pivot.y = 1 - pivot.y; }
        if (software_ && flip == SDL_FLIP_NONE && Upright(quad.angle)) {
            // SDL's software renderer blits an unturned copy; a turned one goes through
            // temporary surfaces. A graphics card keeps the positions between pixels.
            const int ownW = quad.src.empty() ? texture.width() : quad.src.w;
            const int ownH = quad.src.empty() ? texture.height() : quad.src.h;
            const SDL_Rect dst = PixelRect(d.x, d.y, d.w, d.h, ownW, ownH);
            if (dst.w > 0 && dst.h > 0) {
                const SDL_BlendMode mode = CopyMode(&texture, quad.blend, c.a, dst.w == ownW && dst.h == ownH);
                const BlendScope blend(renderer_, t, mode, Resting(&texture));
                Copy(t, &texture, quad.src.empty() ? nullptr : &src, dst, quad.blend, mode == SDL_BLENDMODE_NONE);
                ++stats_.drawCalls;
            }
            return;
        }
        const SDL_FRect dst{d.x, d.y, d.w, d.h};
        const SDL_FPoint center{pivot.x * d.w, pivot.y * d.h};
        const BlendScope blend(renderer_, t, SdlMode(quad.blend), Resting(&texture));
        FinishClear();
        SDL_RenderCopyExF(renderer_, t, quad.src.empty() ? nullptr : &src, &dst, quad.angle, &center,
                          static_cast<SDL_RendererFlip>(flip));
        ++stats_.drawCalls;
    }

    void FillRect(RectF rect, Color color) override {
        const SDL_Color c = ToSdl(color);
        if (c.a == 0) return;
        FinishClear();
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
        SDL_RenderFillRectF(renderer_, &r);
        ++stats_.drawCalls;
    }

    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode blendMode) override {
        if (vertices.empty()) return;
        SDL_Texture* t = texture ? texture->native() : nullptr;
        // The software renderer fills untextured triangles "over" whatever the mode: additive
        // plain colour goes through a white texel instead.
        if (!t && blendMode == BlendMode::Additive) t = WhiteTexel();
        sdlVertices_.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vertex& v = vertices[i];
            sdlVertices_[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
        }
        if (!software_ || indices.empty()) {
            DrawTriangles(t, texture, indices, blendMode);
        } else {
            // Rectangles as copies or fills, the triangles between them as they are, in the
            // mesh's own order.
            const int texW = texture ? texture->width() : 1, texH = texture ? texture->height() : 1;
            size_t run = 0, i = 0;
            while (i < indices.size()) {
                const std::optional<UprightQuad> quad = texW > 0 && texH > 0 ? UprightQuadAt(vertices, indices, i)
                                                                             : std::nullopt;
                if (!quad) {
                    i += 3;
                    continue;
                }
                if (i > run) DrawTriangles(t, texture, indices.subspan(run, i - run), blendMode);
                if (t)
                    CopyRect(t, texture, *quad, texW, texH, blendMode);
                else
                    FillPixelRect(quad->dest, quad->color);
                i += 6;
                run = i;
            }
            if (run < indices.size()) DrawTriangles(t, texture, indices.subspan(run), blendMode);
        }
        ++stats_.drawCalls;
    }

    std::unique_ptr<Texture> CreateTexture(SDL_Surface& surface) override {
        OpacityTiles opacity;
        ReadOpacity(opacity, surface);
        // A wholly opaque picture in the off-screen surface's own format: its unblended copies
        // are then plain row copies, not pixel by pixel conversions.
        SurfacePtr converted;
        if (target_ && opacity.opaque() && surface.format->format != target_->format->format)
            converted.reset(SDL_ConvertSurfaceFormat(&surface, target_->format->format, 0));
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, converted ? converted.get() : &surface);
        if (!t) return nullptr;
        ++stats_.texturesCreated;
        auto texture = std::make_unique<Texture>(surface.w, surface.h, t);
        texture->opacity() = std::move(opacity);
        SDL_SetTextureBlendMode(t, Resting(texture.get()));
        return texture;
    }

    bool UpdateTexture(Texture& texture, SDL_Surface& surface, RectI area) override {
        SDL_Texture* t = texture.native();
        Uint32 format = 0;
        if (!t || texture.width() != surface.w || texture.height() != surface.h ||
            SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) != 0 || format != surface.format->format)
            return false;
        if (area.empty()) {
            if (SDL_UpdateTexture(t, nullptr, surface.pixels, surface.pitch) != 0) return false;
        } else {
            SDL_Rect part{area.x, area.y, area.w, area.h};
            SDL_Rect all{0, 0, surface.w, surface.h};
            if (!SDL_IntersectRect(&part, &all, &part)) return true;
            const auto* first = static_cast<const uint8_t*>(surface.pixels) + part.y * surface.pitch +
                                part.x * surface.format->BytesPerPixel;
            if (SDL_UpdateTexture(t, &part, first, surface.pitch) != 0) return false;
        }
        ReadOpacity(texture.opacity(), surface);
        SDL_SetTextureBlendMode(t, Resting(&texture));
        return true;
    }

    SurfacePtr ReadPixels(RectI area) override {
        FinishClear();
        const PixelSize out = outputSize();
        if (area.empty()) area = {0, 0, out.width, out.height};
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!s) return nullptr;
        const SDL_Rect r{area.x, area.y, area.w, area.h};
        if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0)
            return nullptr;
        return s;
    }

protected:
    void OnEndFrame() override {
        FinishClear();
        if (kind_ == RendererKind::OnScreen) SDL_RenderPresent(renderer_);
    }

    void ApplyClip(const RectI* rect) override {
        if (!rect) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        const SDL_Rect r{rect->x, rect->y, std::max(rect->w, 0), std::max(rect->h, 0)};
        // SDL treats an empty clip as none; an empty intersection must hide everything.
        if (r.w == 0 || r.h == 0) {
            // One pixel that lies above and left of the output: not empty for SDL, yet it covers
            // nothing visible.
            const SDL_Rect nothing{-2, -2, 1, 1};
            SDL_RenderSetClipRect(renderer_, &nothing);
        } else {
            SDL_RenderSetClipRect(renderer_, &r);
        }
    }

private:
    // The same whole pixels a copy of that rectangle would cover.
    void FillPixelRect(const RectF& rect, Color color) {
        const SDL_Color c = ToSdl(color);
        const SDL_Rect r = PixelRect(rect.x, rect.y, rect.w, rect.h, -1, -1);
        if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
        FinishClear();
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &r);
    }

    // Triangles of sdlVertices_, with the texture unmodulated: the vertices carry the colour.
    void DrawTriangles(SDL_Texture* t, const Texture* texture, std::span<const int> indices, BlendMode mode) {
        const BlendScope blend(renderer_, t, SdlMode(mode), Resting(texture));
        FinishClear();
        if (t) {
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
        }
        SDL_RenderGeometry(renderer_, t, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                           indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    }

    // An exact blit when the rectangle's size matches its texels.
    void CopyRect(SDL_Texture* t, const Texture* texture, const UprightQuad& q, int texW, int texH, BlendMode mode) {
        const SDL_Color c = ToSdl(q.color);
        if (c.a == 0) return;
        const SDL_Rect src = TexelRect(q.uv0, q.uv1, texW, texH);
        const SDL_Rect dst = PixelRect(q.dest.x, q.dest.y, q.dest.w, q.dest.h, src.w, src.h);
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        const SDL_BlendMode copyMode = CopyMode(texture, mode, c.a, dst.w == src.w && dst.h == src.h);
        const BlendScope blend(renderer_, t, copyMode, Resting(texture));
        Copy(t, texture, &src, dst, mode, copyMode == SDL_BLENDMODE_NONE);
    }

    // Only the software renderer draws by squares; only pictures that large gain from it.
    void ReadOpacity(OpacityTiles& opacity, const SDL_Surface& surface) const {
        if (software_ && surface.w >= kTiledSide && surface.h >= kTiledSide)
            opacity.Read(surface);
        else
            opacity.Forget();
    }

    // SDL_RenderCopy of src (null: the whole texture) in the texture's present mode, except that
    // an unscaled "over" copy of a see-through picture whose squares are known leaves its wholly
    // clear parts out: they would leave every pixel as it is.
    void Copy(SDL_Texture* t, const Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, BlendMode mode,
              bool unblended) {
        if (clearPending_ && !(unblended && Covers(dst))) FinishClear();
        const int texW = texture ? texture->width() : 0, texH = texture ? texture->height() : 0;
        const SDL_Rect area = src ? *src : SDL_Rect{0, 0, texW, texH};
        if (!texture || texture->opacity().empty() || texture->opacity().opaque() || mode != BlendMode::Alpha ||
            area.w != dst.w || area.h != dst.h || area.x < 0 || area.y < 0 || area.x + area.w > texW ||
            area.y + area.h > texH) {
            SDL_RenderCopy(renderer_, t, src, &dst);
            return;
        }
        texture->opacity().PartsOf(area.x, area.y, area.w, area.h, parts_);
        for (const OpacityTiles::Part& p : parts_) {
            const SDL_Rect from{p.x, p.y, p.w, p.h};
            const SDL_Rect to{dst.x + p.x - area.x, dst.y + p.y - area.y, p.w, p.h};
            SDL_RenderCopy(renderer_, t, &from, &to);
        }
    }

    // Whether an unblended copy to dst (cut to the output and the clip) keeps what the pending
    // clear may skip one rectangle; if so it is taken in.
    bool Covers(const SDL_Rect& dst) {
        SDL_Rect drawn{};
        const SDL_Rect output{0, 0, target_->w, target_->h};
        if (!SDL_IntersectRect(&dst, &output, &drawn)) return true;
        if (const std::optional<RectI> clip = currentClip()) {
            const SDL_Rect c{clip->x, clip->y, clip->w, clip->h};
            if (!SDL_IntersectRect(&drawn, &c, &drawn)) return true;
        }
        const SDL_Rect& k = covered_;
        SDL_Rect both{};
        SDL_UnionRect(&k, &drawn, &both);
        const bool first = SDL_RectEmpty(&k);
        const bool sideBySide = k.y == drawn.y && k.h == drawn.h && drawn.x <= k.x + k.w && k.x <= drawn.x + drawn.w;
        const bool stacked = k.x == drawn.x && k.w == drawn.w && drawn.y <= k.y + k.h && k.y <= drawn.y + drawn.h;
        if (!first && !sideBySide && !stacked && !SDL_RectEquals(&both, &k) && !SDL_RectEquals(&both, &drawn))
            return false;
        covered_ = first ? drawn : both;
        return true;
    }

    // The clear Clear left, on all the opaque copies since have not covered, as SDL clears:
    // unblended and past any clip.
    void FinishClear() {
        if (!clearPending_) return;
        clearPending_ = false;
        SDL_RenderFlush(renderer_);
        const Uint32 pixel = SDL_MapRGBA(target_->format, clear_.r, clear_.g, clear_.b, clear_.a);
        SDL_Rect clip{};
        SDL_GetClipRect(target_, &clip);
        SDL_SetClipRect(target_, nullptr);
        const SDL_Rect& k = covered_;
        const int w = target_->w, h = target_->h;
        if (SDL_RectEmpty(&k)) {
            SDL_FillRect(target_, nullptr, pixel);
        } else {
            const SDL_Rect rest[] = {{0, 0, w, k.y},
                                     {0, k.y + k.h, w, h - k.y - k.h},
                                     {0, k.y, k.x, k.h},
                                     {k.x + k.w, k.y, w - k.x - k.w, k.h}};
            for (const SDL_Rect& r : rest)
                if (r.w > 0 && r.h > 0) SDL_FillRect(target_, &r, pixel);
        }
        SDL_SetClipRect(target_, &clip);
    }

    SDL_Texture* WhiteTexel() {
        // Made on first need and kept until the destructor. When creation fails, null is returned
        // and the next call tries again.
        if (!white_) {
            white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
            if (!white_) return nullptr;
            const Uint32 pixel = 0xFFFFFFFFu;
            SDL_UpdateTexture(white_, nullptr, &pixel, 4);
            SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
        }
        return white_;
    }

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    RendererKind kind_;
    SDL_Surface* target_;
    bool software_ = false;  // rectangles as whole-pixel copies, far faster than triangles
    std::vector<SDL_Vertex> sdlVertices_;
    std::vector<OpacityTiles::Part> parts_;
    bool clearPending_ = false;  // off-screen only: there the surface is ours to fill
    SDL_Color clear_{};
    SDL_Rect covered_{};
    static constexpr int kTiledSide = 64;
};

}  // namespace

std::unique_ptr<Renderer> CreateWindowRenderer(Window& window, bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_ACCELERATED | sync);
    // No accelerated renderer could be made: fall back to software, which the constructor detects,
    // switching to whole-pixel drawing.
    if (!r) r = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_SOFTWARE | sync);
    if (!r) return nullptr;
    return std::make_unique<SdlRenderer>(r, RendererKind::OnScreen, nullptr);
}

std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    if (!r) {
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, RendererKind::OffScreen, target);
}

}  // namespace engine
