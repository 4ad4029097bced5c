/*
 * Draws a sprite, or a plain coloured rectangle when there is neither sprite nor path, and picks
 * between two routes for it. Draw first tries DrawSized, which copies a picture made for the exact
 * pixel size, and when that returns false it builds triangles in the context's mesh and draws
 * those. SizedLookAt decides whether the first route is open, and Prepare asks it too, so what is
 * requested ahead matches what a settled draw looks up. The routes share the cached sprite handle,
 * while the size remembered from the last draw belongs to DrawSized alone.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void Image::SetBorder(float left, float bottom, float right, float top) {
    border_[0] = std::max(0.0f, left);
    border_[1] = std::max(0.0f, bottom);
    border_[2] = std::max(0.0f, right);
    border_[3] = std::max(0.0f, top);
}

void Image::SetSpritePath(std::string_view path) {
    if (path == spritePath_) return;
    // Into the kept text: a changing icon takes no new buffer once it had a long path.
    spritePath_.assign(path.data(), path.size());
    // Handle compares sources only, so without this reset a new path would go on using the old
    // path's handle.
    handleSource_ = nullptr;
    handle_ = kNoUiSprite;
}

// Looks the path up once per source and keeps the result, even kNoUiSprite, until the path or the
// source changes.
UiSpriteHandle Image::Handle(UiDrawContext& context) {
    if (spritePath_.empty() || !context.sprites) return kNoUiSprite;
    if (handleSource_ != context.sprites) {
        handle_ = context.sprites->Find(spritePath_);
        handleSource_ = context.sprites;
    }
    return handle_;
}

const UiSprite* Image::Resolve(UiDrawContext& context, float pixelHeight) {
    if (sprite_) return sprite_;
    const UiSpriteHandle handle = Handle(context);
    if (handle == kNoUiSprite) return nullptr;
    // Rounded up so the picture is not asked for smaller than it is shown: 40.2 pixels asks for
    // 41.
    return context.sprites->Get(handle, static_cast<int>(std::ceil(pixelHeight)));
}

std::optional<SizedLook> Image::SizedLookAt(const UiDrawContext& context, RectF r, Vector2* corner) const {
    const Affine2& m = context.toScreen;
    // Only unturned, unmirrored rectangles (local y up, screen y down).
    if (sprite_ || !context.sprites || m.b != 0 || m.c != 0 || m.a <= 0 || m.d >= 0) return std::nullopt;
    // Sliced passes even with preserveAspect_ set, as Draw ignores that flag for sliced images
    // too.
    if (type_ == ImageType::Filled || (type_ == ImageType::Simple && preserveAspect_)) return std::nullopt;
    const Vector2 p0 = m.Apply({r.x, r.y + r.h}), p1 = m.Apply({r.x + r.w, r.y});
    const int x0 = static_cast<int>(std::lround(p0.x)), y0 = static_cast<int>(std::lround(p0.y));
    SizedLook look;
    // The size is the distance between rounded edges, not a rounded width: edges at 10.4 and 20.6
    // become 10 and 21, so 11 pixels, though the width is 10.2.
    look.size = {static_cast<int>(std::lround(p1.x)) - x0, static_cast<int>(std::lround(p1.y)) - y0};
    if (type_ == ImageType::Sliced) {
        look.left = border_[0];
        look.bottom = border_[1];
        look.right = border_[2];
        look.top = border_[3];
        look.borderScale = m.a;
        look.fillCenter = fillCenter_;
    }
    if (corner) *corner = p0;
    return look;
}

bool Image::DrawSized(UiDrawContext& context, RectF r, Color color) {
    Vector2 p0;
    const std::optional<SizedLook> look = SizedLookAt(context, r, &p0);
    if (!look) return false;
    const PixelSize size = look->size;
    // A size that changed since the last frame is moving: it is drawn stretched until it
    // settles, rather than a picture being made for every frame of a tween.
    const bool settled = size == lastSize_ || lastSize_ == PixelSize{};
    // Stored before the early return, so a new size is stretched for one draw only if it then
    // holds: 100, 120, 120 wide gives sized, stretched, sized.
    lastSize_ = size;
    if (!settled || size.width <= 0 || size.height <= 0) return false;
    const UiSpriteHandle handle = Handle(context);
    if (handle == kNoUiSprite) return false;
    const UiSprite* sprite = context.sprites->GetSized(handle, *look);
    if (!sprite || !sprite->texture) return false;
    // Placed where it is, between pixels if so: a software renderer rounds it to whole ones.
    context.renderer->DrawTexture(
        *sprite->texture, RectF{p0.x, p0.y, static_cast<float>(size.width), static_cast<float>(size.height)}, color);
    return true;
}

// Leaves lastSize_ alone, so preparing an image does not count as a draw when DrawSized judges
// whether the size has settled.
void Image::Prepare(UiDrawContext& context) {
    if (sprite_ || spritePath_.empty() || !context.sprites) return;
    const RectF r = rectTransform().rect();
    if (r.w <= 0 || r.h <= 0) return;
    const UiSpriteHandle handle = Handle(context);
    if (handle == kNoUiSprite) return;
    if (const std::optional<SizedLook> look = SizedLookAt(context, r, nullptr);
        look && look->size.width > 0 && look->size.height > 0) {
        context.sprites->PrepareSized(handle, *look);
        return;
    }
    const Affine2& m = context.toScreen;
    context.sprites->Prepare(handle, static_cast<int>(std::ceil(r.h * std::sqrt(m.c * m.c + m.d * m.d))));
}

void Image::Draw(UiDrawContext& context) {
    const RectTransform& rt = rectTransform();
    RectF r = rt.rect();
    if (r.w <= 0 || r.h <= 0) return;
    const Affine2& m = context.toScreen;
    // The length of the local y axis on screen, so turning keeps the height: 50 units at scale 2,
    // turned a quarter, still give 100 pixels.
    const float pixelHeight = r.h * std::sqrt(m.c * m.c + m.d * m.d);
    // Comes before the alpha test below, so an image faded to nothing still keeps its last size up
    // to date.
    if (DrawSized(context, r, DrawColor(context.alpha))) return;
    const UiSprite* sprite = Resolve(context, pixelHeight);
    // A missing sprite draws nothing rather than a white block where the art should be.
    if (!sprite && !spritePath_.empty()) return;
    const Texture* texture = sprite ? sprite->texture : nullptr;
    const Color color = DrawColor(context.alpha);
    if (color.a <= 0) return;

    UiMesh& mesh = *context.mesh;
    mesh.Clear();
    mesh.SetTransform(m);
    mesh.SetUvFrame(texture, sprite ? sprite->src : RectI{});
    const Vector2 spriteSize = sprite ? sprite->size : Vector2{};
    if (preserveAspect_ && type_ != ImageType::Sliced) r = FitAspect(r, spriteSize, rt.pivot());
    switch (type_) {
        case ImageType::Simple:
            BuildSimpleMesh(mesh, r, color);
            break;
        case ImageType::Sliced: {
            // The sprite's borders replace the image's as a set: a sprite with only a left border
            // of 12 gives 12, 0, 0, 0 even if border_ holds 8 on each side.
            const bool own = sprite && sprite->hasBorder();
            const float spriteBorder[4] = {own ? sprite->borderLeft : border_[0], own ? sprite->borderBottom : border_[1],
                                           own ? sprite->borderRight : border_[2], own ? sprite->borderTop : border_[3]};
            BuildSlicedMesh(mesh, r, spriteSize, spriteBorder, fillCenter_, color);
            break;
        }
        case ImageType::Filled:
            BuildFilledMesh(mesh, r, fill_, color);
            break;
    }
    mesh.Draw(*context.renderer, texture);
}

}  // namespace engine
