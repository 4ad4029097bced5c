/*
 * Holds the parts of drawing that do not depend on a backend: the frame bracket, the clip stack,
 * thick line strips and PNG capture. Backends are reached through virtual calls, so a strip
 * becomes one DrawGeometry batch and clip changes arrive through ApplyClip. BeginFrame and
 * EndFrame both empty the clip stack, so a clip left pushed cannot leak into the next frame.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

void Renderer::BeginFrame() {
    stats_.drawCalls = 0;
    clips_.clear();
    ApplyClip(nullptr);
    OnBeginFrame();
}

void Renderer::EndFrame() {
    clips_.clear();
    ApplyClip(nullptr);
    OnEndFrame();
}

void Renderer::DrawTexture(const Texture& texture, RectF dest, Color tint) {
    QuadDraw quad;
    quad.dest = dest;
    quad.tint = tint;
    DrawTexture(texture, quad);
}

void Renderer::DrawLineStrip(std::span<const Vector2> points, float width, Color start, Color end) {
    const size_t n = points.size();
    if (n < 2 || width <= 0) return;
    float total = 0;
    for (size_t i = 1; i < n; ++i) total += (points[i] - points[i - 1]).Magnitude();
    // All points coincide: there is no direction to widen along, and run / total below would
    // divide by zero.
    if (total <= 0) return;

    stripVertices_.clear();
    stripIndices_.clear();
    const float half = width * 0.5f;
    auto normalOf = [&](size_t a, size_t b) {
        const Vector2 d = points[b] - points[a];
        const float len = d.Magnitude();
        return len > 0 ? Vector2{-d.y / len, d.x / len} : Vector2{0, 0};
    };
    float run = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) run += (points[i] - points[i - 1]).Magnitude();
        Vector2 normal;
        if (i == 0) {
            normal = normalOf(0, 1);
        } else if (i == n - 1) {
            normal = normalOf(n - 2, n - 1);
        } else {
            // Mitre join; capped so a sharp turn does not throw a spike across the screen.
            const Vector2 a = normalOf(i - 1, i), b = normalOf(i, i + 1);
            Vector2 m = a + b;
            const float len = m.Magnitude();
            m = len > 1e-4f ? m / len : a;
            // The offset grows by 1 / cosine to keep the strip's width through the bend: a
            // right-angle turn gives cosine 0.707 and factor 1.41, and the cap of 2 takes over at
            // turns beyond 120 degrees.
            const float cosine = m.x * a.x + m.y * a.y;
            normal = m * std::min(1.0f / std::max(cosine, 1e-4f), 2.0f);
        }
        const Color c = Mathf::LerpUnclamped(start, end, run / total);
        stripVertices_.push_back({points[i] + normal * half, c, {}});
        stripVertices_.push_back({points[i] - normal * half, c, {}});
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1, so i = 1 joins 2, 3 to 4, 5 with triangles
            // 2-3-4 and 3-5-4.
            const int k = static_cast<int>(i) * 2;
            stripIndices_.insert(stripIndices_.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
    DrawGeometry(nullptr, stripVertices_, stripIndices_);
}

void Renderer::PushClip(RectI rect) {
    if (!clips_.empty()) {
        const RectI& top = clips_.back();
        const int x0 = std::max(rect.x, top.x), y0 = std::max(rect.y, top.y);
        const int x1 = std::min(rect.x + rect.w, top.x + top.w);
        const int y1 = std::min(rect.y + rect.h, top.y + top.h);
        // Rectangles that do not meet give width or height 0, still pushed so that PopClip stays
        // paired. {0,0,100,100} then {80,80,50,50} gives {80,80,20,20}.
        rect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips_.push_back(rect);
    ApplyClip(&clips_.back());
}

void Renderer::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip(clips_.empty() ? nullptr : &clips_.back());
}

std::optional<RectI> Renderer::currentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

bool Renderer::SavePNG(const std::filesystem::path& file) {
    SurfacePtr pixels = ReadPixels();
    if (!pixels) {
        SDL_SetError("this renderer keeps no pixels");
        return false;
    }
    return IMG_SavePNG(pixels.get(), file.string().c_str()) == 0;
}

}  // namespace engine
