#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Affine2.h"

namespace engine {

// Where a text sits inside its rectangle.
enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// One label to draw: its text laid out in rect (local space, y up) and mapped to the screen by
// toScreen (local space to output pixels, y down).
struct UiTextDraw {
    std::string_view text;
    int fontSize = 24;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    RectF rect;
    Affine2 toScreen;
};

// Draws labels for the UI; the text side (fonts, layout, label cache) serves it.
class UiTextDrawer {
public:
    virtual ~UiTextDrawer() = default;
    virtual void DrawText(Renderer& renderer, const UiTextDraw& draw) = 0;
};

}  // namespace engine
