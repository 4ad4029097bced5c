#include "engine/text/LabelTextDrawer.h"

#include <algorithm>
#include <cmath>

namespace engine {

const TextLabelCache* LabelTextDrawer::label(uint64_t key) const {
    auto it = labels_.find(key);
    return it != labels_.end() ? it->second.cache.get() : nullptr;
}

void LabelTextDrawer::DrawText(Renderer& renderer, const UiTextDraw& draw) {
    const Affine2& m = draw.toScreen;
    const float scale = std::sqrt(std::fabs(m.Determinant()));
    if (scale <= 0 || draw.text.empty()) return;

    Entry& entry = labels_[draw.key];
    if (!entry.cache || entry.renderer != &renderer) {
        entry.cache = std::make_unique<TextLabelCache>(fonts_, renderer);
        entry.renderer = &renderer;
    }
    entry.lastFrame = frame_;

    const int anchor = static_cast<int>(draw.alignment);
    TextLabelRequest request;
    request.text = draw.text;
    request.richText = draw.richText;
    request.language = language_;
    Color opaque = draw.color;
    opaque.a = 1;
    request.style.color = TextColor::From(opaque);
    request.style.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(draw.fontSize) * scale)));
    request.layout.maxWidth = std::max(1, static_cast<int>(std::lround(draw.rect.w * scale)));
    request.layout.boxHeight = std::max(1, static_cast<int>(std::lround(draw.rect.h * scale)));
    request.layout.wrap = draw.wrap;
    request.layout.hAlign = static_cast<HAlign>(anchor % 3);
    request.layout.vAlign = static_cast<VAlign>(anchor / 3);
    request.layout.lineSpacing = draw.lineSpacing;
    request.layout.bestFit = draw.bestFit;
    request.layout.bestFitMinSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(draw.bestFitMinSize) * scale)));
    // Design units, like the font size; a visible outline keeps at least a pixel.
    if (draw.outline > 0) {
        request.layout.outline = std::max(1, static_cast<int>(std::lround(static_cast<float>(draw.outline) * scale)));
        Color edge = draw.outlineColor;
        edge.a = 1;
        request.layout.outlineColor = TextColor::From(edge);
    }
    request.visibleCharacters = draw.visibleCharacters;

    const Texture* texture = entry.cache->Update(request);
    if (!texture) return;

    // The rectangle's top-left corner (local space is y up) is where the box starts on screen.
    const Vector2 corner = m.Apply({draw.rect.x, draw.rect.y + draw.rect.h});
    QuadDraw quad;
    const int w = entry.cache->pictureWidth(), h = entry.cache->pictureHeight();
    quad.src = RectI{0, 0, w, h};
    quad.dest = RectF{corner.x + static_cast<float>(entry.cache->drawX()),
                      corner.y + static_cast<float>(entry.cache->drawY()), static_cast<float>(w), static_cast<float>(h)};
    quad.angle = std::atan2(m.b, m.a) * 57.2957795f;
    // Turned about the box's corner, which lies outside the picture by its offset.
    quad.pivot = {-static_cast<float>(entry.cache->drawX()) / quad.dest.w,
                  -static_cast<float>(entry.cache->drawY()) / quad.dest.h};
    quad.tint = Color(1, 1, 1, draw.color.a);
    renderer.DrawTexture(*texture, quad);
}

void LabelTextDrawer::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // An unused label gives its picture back; its cache stays a while longer, so a pooled label
    // that shows again (a note, a flash) reuses it rather than making a new one.
    for (auto it = labels_.begin(); it != labels_.end();) {
        const int64_t idle = frame_ - it->second.lastFrame;
        if (idle > static_cast<int64_t>(keepFrames_) * kForgetAfterKeeps) {
            it = labels_.erase(it);
            continue;
        }
        if (idle > keepFrames_ && it->second.cache) it->second.cache->ReleasePicture();
        ++it;
    }
}

}  // namespace engine
