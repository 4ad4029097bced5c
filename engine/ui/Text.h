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

    void Draw(UiDrawContext& context) override;

private:
    std::string text_;
    int fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
};

}  // namespace engine
