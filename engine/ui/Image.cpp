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

void Image::SetSpritePath(std::string path) {
    if (path == spritePath_) return;
    spritePath_ = std::move(path);
    handleSource_ = nullptr;
    handle_ = kNoUiSprite;
}

const UiSprite* Image::Resolve(UiDrawContext& context, float pixelHeight) {
    if (sprite_) return sprite_;
    if (spritePath_.empty() || !context.sprites) return nullptr;
    if (handleSource_ != context.sprites) {
        handle_ = context.sprites->Find(spritePath_);
        handleSource_ = context.sprites;
    }
    return context.sprites->Get(handle_, static_cast<int>(std::ceil(pixelHeight)));
}

void Image::Draw(UiDrawContext& context) {
    const RectTransform& rt = rectTransform();
    RectF r = rt.rect();
    if (r.w <= 0 || r.h <= 0) return;
    const Affine2& m = context.toScreen;
    const float pixelHeight = r.h * std::sqrt(m.c * m.c + m.d * m.d);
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
