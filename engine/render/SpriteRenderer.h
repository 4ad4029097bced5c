#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"

namespace engine {

// A picture in the world at its object's position, turned and scaled with its Transform.
class SpriteRenderer : public Renderable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spritePath) : sprite_(std::move(spritePath)) {}
    SpriteRenderer(const SpriteRenderer& other) = default;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string_view path);

    // World units; zero draws the art at its own size (100 art pixels per unit).
    Vector2 size{0, 0};
    // 0..1 from the lower-left corner: the point that sits on the object's position.
    Vector2 pivot{0.5f, 0.5f};
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // The material's main texture offset in picture widths and heights: the picture scrolls
    // inside its rectangle and wraps round, as scrolling scenery wants.
    Vector2 mainTextureOffset{0, 0};
    // The picture is a tile that meets itself (scenery): drawn as a wrapped one even while its
    // offset stands at 0, so its edges are the art's own and not the raster's part-covered ones.
    bool tiled = false;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // The size drawn in world units before the Transform's scale; zero while the art's own size
    // is not known yet.
    Vector2 drawnSize(SpriteCache& sprites);

    // The world rectangle around the drawn sprite, turned and scaled; zero size while the art
    // is unknown (no render system, missing art).
    struct Bounds {
        Vector3 center;
        Vector3 size;
    };
    Bounds bounds();

    void Draw(const DrawContext& context) override;
    // Asks sprites to rasterise the picture at the height this sprite would be drawn at now
    // with camera, ahead of its first drawing (shown or not).
    // scale: of a parent it will be drawn under (1: as it stands).
    void Prepare(SpriteCache& sprites, const Camera& camera, float scale = 1);

private:
    void DrawScrolled(const DrawContext& context, const Texture& texture, const QuadDraw& quad, Vector2 offset);
    void DrawQuad(const DrawContext& context, const Texture& texture, const QuadDraw& quad, Vector2 offset);

    static constexpr SpriteId kUnresolved = -2;
    std::string sprite_;
    SpriteId id_ = kUnresolved;
    SpriteCache* resolvedIn_ = nullptr;
};

}  // namespace engine
