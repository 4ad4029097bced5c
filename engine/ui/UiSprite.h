#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// A picture for the UI: an area of a texture with the size it has in the design (reference
// units) and, for nine-slice panels, its borders in the same units. Art is rasterised at the
// size the screen needs, so texture pixels and design units differ.
struct UiSprite {
    const Texture* texture = nullptr;
    RectI src;  // empty: the whole texture
    Vector2 size{0, 0};
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

// Where images find their sprites by resource path; the render side's sprite cache serves it.
class UiSpriteSource {
public:
    virtual ~UiSpriteSource() = default;
    // The sprite at path as drawn pixelHeight output pixels high (art is rasterised at the
    // size it is shown); null when there is none. Valid until the next call.
    virtual const UiSprite* FindSprite(std::string_view path, int pixelHeight) = 0;
};

}  // namespace engine
