#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SizedPicture.h"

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

using UiSpriteHandle = int32_t;
inline constexpr UiSpriteHandle kNoUiSprite = -1;

// Where images find their sprites by resource path; the render side's sprite cache serves it.
// A path is looked up once for a handle, so drawing by handle allocates nothing.
class UiSpriteSource {
public:
    virtual ~UiSpriteSource() = default;
    // kNoUiSprite for an empty path.
    virtual UiSpriteHandle Find(std::string_view path) = 0;
    // The sprite as drawn pixelHeight output pixels high (art is rasterised at the size it is
    // shown); null when its art is missing. Valid until the next call.
    virtual const UiSprite* Get(UiSpriteHandle handle, int pixelHeight) = 0;
    // The sprite made for one drawn size, its texture exactly look.size (borders in the
    // sprite's design units); null when the source makes none, so the caller draws it as usual.
    virtual const UiSprite* GetSized(UiSpriteHandle /*handle*/, const SizedLook& /*look*/) { return nullptr; }
    // The same pictures made ahead, off the frame, where the source can; nothing otherwise.
    virtual void Prepare(UiSpriteHandle /*handle*/, int /*pixelHeight*/) {}
    virtual void PrepareSized(UiSpriteHandle /*handle*/, const SizedLook& /*look*/) {}
};

}  // namespace engine
