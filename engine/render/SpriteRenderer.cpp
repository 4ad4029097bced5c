#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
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
    const Vector2 offset{mainTextureOffset.x - std::floor(mainTextureOffset.x),
                         mainTextureOffset.y - std::floor(mainTextureOffset.y)};
    DrawQuad(context, *texture, quad, offset);
    if (!context.hasBlack()) return;
    // The second tint colour: the turned-over picture added on top, so it lands where the
    // picture is dark and fades with the sprite.
    const Texture* inverted =
        context.sprites.Get(id_, static_cast<int>(std::ceil(std::fabs(h))), SpriteVariant::Inverted);
    if (!inverted) return;
    quad.tint = {context.black.r, context.black.g, context.black.b, tint.a};
    quad.blend = BlendMode::Additive;
    DrawQuad(context, *inverted, quad, offset);
}

void SpriteRenderer::Prepare(SpriteCache& sprites, const Camera& camera, float scale) {
    if (sprite_.empty()) return;
    const Vector2 world = drawnSize(sprites);
    const float h = world.y * transform().lossyScale().y * scale * camera.pixelsPerUnit();
    if (std::fabs(h) >= 0.5f) sprites.Prepare(id_, static_cast<int>(std::ceil(std::fabs(h))));
}

void SpriteRenderer::DrawQuad(const DrawContext& context, const Texture& texture, const QuadDraw& quad,
                              Vector2 offset) {
    if (tiled || offset.x > 0 || offset.y > 0)
        DrawScrolled(context, texture, quad, offset);
    else
        context.renderer.DrawTexture(texture, quad);
}

void SpriteRenderer::DrawScrolled(const DrawContext& context, const Texture& texture, const QuadDraw& quad,
                                  Vector2 offset) {
    // The quad's corners after the turn; any point inside is corner + s * across + t * down.
    RectF d = quad.dest;
    if (std::fmod(quad.angle, 360.0f) == 0 && d.w > 0 && d.h > 0) {
        // Upright: the pieces meet on a whole pixel, else each rounds its own edges to the
        // screen and to its texels and a column or row between them is left unpainted.
        const float x0 = std::round(d.x), y0 = std::round(d.y);
        d = {x0, y0, std::max(1.0f, std::round(d.x + d.w) - x0), std::max(1.0f, std::round(d.y + d.h) - y0)};
        offset.x = 1 - std::round((1 - offset.x) * d.w) / d.w;
        offset.y = std::round(offset.y * d.h) / d.h;
    }
    const Vector2 about{d.x + quad.pivot.x * d.w, d.y + quad.pivot.y * d.h};
    const float r = quad.angle * Mathf::Deg2Rad, c = std::cos(r), sn = std::sin(r);
    auto turn = [&](Vector2 p) {
        const Vector2 q = p - about;
        return Vector2{about.x + q.x * c - q.y * sn, about.y + q.x * sn + q.y * c};
    };
    const Vector2 origin = turn({d.x, d.y});
    const Vector2 across = turn({d.x + d.w, d.y}) - origin;
    const Vector2 down = turn({d.x, d.y + d.h}) - origin;
    const bool fx = HasFlag(quad.flip, Flip::X), fy = HasFlag(quad.flip, Flip::Y);
    // Art rasterised at another size than its own mostly ends in a texel column (and row) it
    // covers only in part; where the picture meets itself that texel would show as a pale
    // seam, so the tiled picture stops one texel short (a texel of a picture made to tile).
    Vector2 extent{1, 1};
    if (const auto native = context.sprites.NativeSize(id_);
        native && (native->width != texture.width() || native->height != texture.height())) {
        if (texture.width() > 1) extent.x = 1 - 1.0f / static_cast<float>(texture.width());
        if (texture.height() > 1) extent.y = 1 - 1.0f / static_cast<float>(texture.height());
    }

    // Up to two pieces each way: where the picture runs out and where it starts again. The
    // offset's y is measured upwards, as texture coordinates are.
    const float cutS = 1 - offset.x, cutT = offset.y;
    const float ss[3] = {0, cutS, 1};
    const float ts[3] = {0, cutT, 1};
    std::array<Vertex, 16> v;
    std::array<int, 24> indices;
    size_t nv = 0, ni = 0;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const float s0 = ss[i], s1 = ss[i + 1], t0 = ts[j], t1 = ts[j + 1];
            if (s1 <= s0 || t1 <= t0) continue;
            auto uvOf = [&](float s, float t) {
                float u = s + offset.x - (i == 1 ? 1.0f : 0.0f);
                float w = t + (1 - offset.y) - (j == 1 ? 1.0f : 0.0f);
                if (fx) u = 1 - u;
                if (fy) w = 1 - w;
                return Vector2{u * extent.x, w * extent.y};
            };
            const int first = static_cast<int>(nv);
            const float corners[4][2] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
            for (const auto& k : corners) {
                const Vector2 p = origin + across * k[0] + down * k[1];
                v[nv++] = {p, quad.tint, uvOf(k[0], k[1])};
            }
            for (int k : {0, 1, 2, 0, 2, 3}) indices[ni++] = first + k;
        }
    }
    context.renderer.DrawGeometry(&texture, std::span<const Vertex>(v.data(), nv),
                                  std::span<const int>(indices.data(), ni), quad.blend);
}

SpriteRenderer::Bounds SpriteRenderer::bounds() {
    Bounds b;
    const Transform& t = transform();
    b.center = t.position();
    Vector2 world = size;
    if (world.x <= 0 || world.y <= 0) {
        RenderSystem* render = engine().render();
        world = render ? drawnSize(render->sprites()) : Vector2{0, 0};
    }
    const Vector3 scale = t.lossyScale();
    const float w = std::fabs(world.x * scale.x), h = std::fabs(world.y * scale.y);
    const float r = t.rotationZ() * Mathf::Deg2Rad;
    const float c = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    // The pivot need not be the middle: the rectangle's own centre, turned about the pivot.
    const float ox = (0.5f - pivot.x) * world.x * scale.x, oy = (0.5f - pivot.y) * world.y * scale.y;
    const float cr = std::cos(r), sr = std::sin(r);
    b.center += Vector3{ox * cr - oy * sr, ox * sr + oy * cr, 0};
    b.size = {w * c + h * sn, w * sn + h * c, 0};
    return b;
}

}  // namespace engine
