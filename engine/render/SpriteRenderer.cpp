#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view path) {
    if (path == sprite_) return;
    sprite_ = path;
    id_ = kUnresolved;
}

Vector2 SpriteRenderer::drawnSize(SpriteCache& sprites) {
    // Ids belong to one cache; a copy drawn by another system resolves again.
    if (id_ == kUnresolved || resolvedIn_ != &sprites) {
        id_ = sprites.Find(sprite_);
        resolvedIn_ = &sprites;
    }
    if (size.x > 0 && size.y > 0) return size;
    const auto native = sprites.NativeSize(id_);
    if (!native) return {0, 0};
    return {static_cast<float>(native->width) / Camera::kPixelsPerUnit,
            static_cast<float>(native->height) / Camera::kPixelsPerUnit};
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (sprite_.empty()) return;
    const Color tint = color * context.material;
    if (tint.a <= 0) return;
    const Vector2 world = drawnSize(context.sprites);
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const float ppu = context.camera.pixelsPerUnit();
    const float w = world.x * scale.x * ppu, h = world.y * scale.y * ppu;
    if (std::fabs(w) < 0.5f || std::fabs(h) < 0.5f) return;

    const Vector2 at = context.camera.WorldToPixel(t.position());
    // Off screen by more than the sprite's reach from its pivot, whatever its turn.
    const float reach = std::fabs(w) + std::fabs(h);
    const PixelSize out = context.camera.outputSize();
    if (at.x < -reach || at.y < -reach || at.x > static_cast<float>(out.width) + reach ||
        at.y > static_cast<float>(out.height) + reach)
        return;

    const Texture* texture = context.sprites.Get(id_, static_cast<int>(std::ceil(std::fabs(h))));
    if (!texture) return;
    QuadDraw quad;
    quad.pivot = {pivot.x, 1 - pivot.y};
    quad.dest = {at.x - quad.pivot.x * w, at.y - quad.pivot.y * h, w, h};
    quad.angle = -t.rotationZ();
    quad.flip = (flipX ? Flip::X : Flip::None) | (flipY ? Flip::Y : Flip::None);
    quad.tint = tint;
    context.renderer.DrawTexture(*texture, quad);
}

}  // namespace engine
