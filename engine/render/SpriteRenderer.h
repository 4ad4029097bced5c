#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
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

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // The size drawn in world units before the Transform's scale; zero while the art's own size
    // is not known yet.
    Vector2 drawnSize(SpriteCache& sprites);

    void Draw(const DrawContext& context) override;

private:
    static constexpr SpriteId kUnresolved = -2;
    std::string sprite_;
    SpriteId id_ = kUnresolved;
    SpriteCache* resolvedIn_ = nullptr;
};

}  // namespace engine
