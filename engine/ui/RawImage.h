#pragma once

#include "engine/ui/Graphic.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// A texture drawn over the rectangle, showing the part uvRect selects (0..1, y up); for
// pictures made at run time, such as a captured frame.
class RawImage : public Graphic {
public:
    const Texture* texture() const { return texture_; }
    // The caller keeps the texture alive while it is shown.
    void SetTexture(const Texture* t) { texture_ = t; }
    RectF uvRect() const { return uvRect_; }
    void SetUvRect(RectF r) { uvRect_ = r; }

    void Draw(UiDrawContext& context) override;

private:
    const Texture* texture_ = nullptr;
    RectF uvRect_{0, 0, 1, 1};
};

}  // namespace engine
