#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTextDrawer.h"

namespace engine {

// A label laid out in its rectangle: rich text (<b>, <color=#RRGGBB>, <size=N>), a font size
// in design units, an alignment and a colour. It draws through the UI's text drawer and draws
// nothing while there is none.
class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void SetText(std::string_view t) { text_.assign(t.data(), t.size()); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }
    // A typewriter shows the first n characters (tags do not count); negative shows all.
    int visibleCharacters() const { return visibleCharacters_; }
    void SetVisibleCharacters(int n) { visibleCharacters_ = n < 0 ? -1 : n; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s > 0 ? s : 1; }
    int outline() const { return outline_; }
    void SetOutline(int width, Color color = Color::Black()) {
        outline_ = width > 0 ? width : 0;
        outlineColor_ = color;
    }
    Color outlineColor() const { return outlineColor_; }
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on, int minSize = 10) {
        bestFit_ = on;
        bestFitMinSize_ = minSize > 0 ? minSize : 1;
    }
    int bestFitMinSize() const { return bestFitMinSize_; }

    void Draw(UiDrawContext& context) override;

private:
    std::string text_;
    int fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    int visibleCharacters_ = -1;
    float lineSpacing_ = 1;
    int outline_ = 0;
    Color outlineColor_ = Color::Black();
    bool bestFit_ = false;
    int bestFitMinSize_ = 10;
};

}  // namespace engine
