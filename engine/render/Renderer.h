#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine {

class Window;

// Screen rectangles are in output pixels, origin top-left, y down.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectF&) const = default;
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectI&) const = default;
    constexpr bool empty() const { return w <= 0 || h <= 0; }
};

struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

enum class Flip : uint8_t { None = 0, X = 1, Y = 2, XY = 3 };
constexpr Flip operator|(Flip a, Flip b) { return static_cast<Flip>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b)); }
constexpr bool HasFlag(Flip value, Flip flag) { return (static_cast<uint8_t>(value) & static_cast<uint8_t>(flag)) != 0; }

// One corner of a triangle: screen position, colour (multiplied with the texture) and texture
// coordinate in 0..1.
struct Vertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

// Alpha: the usual "over". Additive: colour times alpha added to what is there, for glows.
enum class BlendMode : uint8_t { Alpha, Additive };

// A textured quad: src in texture pixels (empty: the whole texture), dest on screen, turned by
// angle degrees clockwise about pivot (0..1 inside dest), then flipped and tinted.
struct QuadDraw {
    RectI src;
    RectF dest;
    float angle = 0;
    Vector2 pivot{0.5f, 0.5f};
    Flip flip = Flip::None;
    Color tint = Color::White();
    BlendMode blend = BlendMode::Alpha;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

enum class RendererKind : uint8_t { OnScreen, OffScreen, Headless };

// What the engine draws through. Everything is alpha-blended. Pixels are read before the frame
// is presented (ReadPixels between BeginFrame and EndFrame, or after EndFrame off-screen).
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;      // quads, rects and geometry batches this frame
        int texturesCreated = 0;  // over the renderer's life
    };

    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    virtual RendererKind kind() const = 0;
    // Output size in pixels (a high-DPI window's drawable, not its size in points).
    virtual PixelSize outputSize() const = 0;

    void BeginFrame();
    void EndFrame();
    virtual void Clear(Color color) = 0;

    virtual void DrawTexture(const Texture& texture, const QuadDraw& quad) = 0;
    void DrawTexture(const Texture& texture, RectF dest, Color tint = Color::White());
    virtual void FillRect(RectF rect, Color color) = 0;
    // Triangles from vertices taken three indices at a time (or three vertices at a time when
    // indices is empty); texture may be null for plain colour.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices = {}, BlendMode blend = BlendMode::Alpha) = 0;
    // A strip through points, width pixels wide, colour running from start to end along its
    // length. Reuses one buffer: no allocation once it has grown.
    void DrawLineStrip(std::span<const Vector2> points, float width, Color start, Color end);

    // Drawing is cut to the intersection of every pushed rectangle.
    void PushClip(RectI rect);
    void PopClip();
    std::optional<RectI> currentClip() const;

    // A texture holding the surface's pixels (the surface stays the caller's).
    virtual std::unique_ptr<Texture> CreateTexture(SDL_Surface& surface) = 0;
    // Writes the surface's pixels (only those of area, when it is not empty) into a texture of
    // the same size, so a picture that changes often (a counter) keeps one texture; false when
    // it cannot, and a new one is needed.
    virtual bool UpdateTexture(Texture& /*texture*/, SDL_Surface& /*surface*/, RectI /*area*/ = {}) { return false; }
    // RGBA32 copy of area (empty: the whole output); null when nothing is drawn (headless).
    virtual SurfacePtr ReadPixels(RectI area = {}) = 0;
    // The whole output as a PNG; false with SDL's error logged by the caller when it fails.
    bool SavePNG(const std::filesystem::path& file);

    const Stats& stats() const { return stats_; }

protected:
    Renderer() = default;
    virtual void OnBeginFrame() {}
    virtual void OnEndFrame() {}
    // Null: no clipping.
    virtual void ApplyClip(const RectI* rect) = 0;
    Stats stats_;

private:
    std::vector<RectI> clips_;
    std::vector<Vertex> stripVertices_;
    std::vector<int> stripIndices_;
};

// The backends. The window's draws on screen with vsync when asked; the off-screen one renders
// with SDL's software renderer into a surface so images are byte-stable; the headless one draws
// nothing and makes size-only textures.
std::unique_ptr<Renderer> CreateWindowRenderer(Window& window, bool vsync = true);
std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height);
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height);

}  // namespace engine
