/*
 * Packs the label's settings, rectangle and screen transform into one UiTextDraw and hands it to
 * the context's text drawer, skipping labels that would show nothing.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Draw(UiDrawContext& context) {
    // Zero visible characters draws nothing, while -1, meaning all, passes on to the drawer.
    if (!context.text || text_.empty() || visibleCharacters_ == 0) return;
    UiTextDraw draw;
    draw.text = text_;
    draw.fontSize = fontSize_;
    draw.color = DrawColor(context.alpha);
    if (draw.color.a <= 0) return;
    draw.alignment = alignment_;
    draw.richText = richText_;
    draw.wrap = wrap_;
    draw.visibleCharacters = visibleCharacters_;
    draw.lineSpacing = lineSpacing_;
    draw.outline = outline_;
    draw.outlineColor = outlineColor_;
    draw.bestFit = bestFit_;
    draw.bestFitMinSize = bestFitMinSize_;
    draw.rect = rectTransform().rect();
    draw.toScreen = context.toScreen;
    draw.key = gameObject().id();
    context.text->DrawText(*context.renderer, draw);
}

}  // namespace engine
