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
    // A typewriter's count of characters shown so far; negative: all.
    int visibleCharacters = -1;
    float lineSpacing = 1;  // times each line's own height
    int outline = 0;        // design units around every glyph
    Color outlineColor = Color::Black();
    // Shrinks the font, down to bestFitMinSize, until the text fits the rectangle.
    bool bestFit = false;
    int bestFitMinSize = 10;
    RectF rect;
    Affine2 toScreen;
    // Which label this is from frame to frame (its object's id), so a drawer can keep its
    // laid-out picture and redo it only when something changed.
    uint64_t key = 0;
};

// Draws labels for the UI; the text side (fonts, layout, label cache) serves it.
class UiTextDrawer {
public:
    virtual ~UiTextDrawer() = default;
    virtual void DrawText(Renderer& renderer, const UiTextDraw& draw) = 0;
    // After every frame: labels not drawn in it may be dropped.
    virtual void EndFrame() {}
};

}  // namespace engine
