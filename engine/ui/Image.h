#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/UiSprite.h"

namespace engine {

// A picture in a rectangle: the sprite at spritePath (or one set directly), simple, nine-slice
// or partly filled. Without a sprite it fills its rectangle with its colour.
class Image : public Graphic {
public:
    const std::string& spritePath() const { return spritePath_; }
    void SetSpritePath(std::string_view path);
    // A sprite that wins over the path; the caller keeps it alive.
    void SetSprite(const UiSprite* sprite) { sprite_ = sprite; }
    const UiSprite* sprite() const { return sprite_; }

    ImageType type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    const ImageFill& fill() const { return fill_; }
    void SetFillMethod(ImageFillMethod m) { fill_.method = m; }
    void SetFillOrigin(int origin) { fill_.origin = origin; }
    float fillAmount() const { return fill_.amount; }
    void SetFillAmount(float a) { fill_.amount = Mathf::Clamp01(a); }
    void SetFillClockwise(bool v) { fill_.clockwise = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; }
    // Nine-slice borders in design units (left, bottom, right, top), for sprites that carry
    // none of their own.
    void SetBorder(float left, float bottom, float right, float top);

    void Draw(UiDrawContext& context) override;
    void Prepare(UiDrawContext& context) override;

private:
    UiSpriteHandle Handle(UiDrawContext& context);
    const UiSprite* Resolve(UiDrawContext& context, float pixelHeight);
    // Draws a picture made for the exact size on screen, as one plain copy; false when this
    // draw cannot take that way (turned, filled, animating size, no such picture).
    bool DrawSized(UiDrawContext& context, RectF r, Color color);
    // The picture DrawSized asks for at r, and its top-left corner on screen; none when this
    // image is drawn another way (turned, mirrored, filled, aspect kept).
    std::optional<SizedLook> SizedLookAt(const UiDrawContext& context, RectF r, Vector2* corner) const;

    std::string spritePath_;
    UiSpriteSource* handleSource_ = nullptr;  // the source handle_ belongs to
    UiSpriteHandle handle_ = kNoUiSprite;
    const UiSprite* sprite_ = nullptr;
    ImageType type_ = ImageType::Simple;
    ImageFill fill_;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float border_[4] = {0, 0, 0, 0};
    PixelSize lastSize_;  // on screen when last drawn
};

}  // namespace engine
