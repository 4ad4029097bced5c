#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {
class FontLibrary;
class GameObject;
class Graphic;
class LabelTextDrawer;
class Text;
}  // namespace engine

namespace zuli::textfit {

// Checks the labels of an interface tree as they were drawn in the last frame: the layout the
// label drawer made for each of them, rasterised again to find where its letters land.
class LabelFit {
public:
    LabelFit(engine::FontLibrary& fonts, const engine::LabelTextDrawer& drawer) : fonts_(fonts), drawer_(drawer) {}

    // One line per fault of a drawn label under root: letters past the label's box, letters
    // no font has, and (with neighbours) letters over another drawn graphic of the tree that
    // is not behind the label (its own button or panel) or over another label's letters. The
    // subtrees in skip are left out.
    std::vector<std::string> Faults(const engine::GameObject& root, bool neighbours = true,
                                    std::vector<const engine::GameObject*> skip = {});
    // How many ink pixels of a drawn label lie outside a circle on the screen (y up), as a
    // round badge's disc; -1 when the label was not drawn.
    int LettersOutside(const engine::Text& text, engine::Vector2 centre, float radius);
    // How many labels the last Faults looked at.
    int checked() const { return checked_; }

private:
    struct Drawn {
        const engine::Graphic* graphic = nullptr;
        const engine::Text* text = nullptr;
        engine::RectF box;  // the graphic's rectangle on screen, y up
        engine::RectF ink;  // a label's letters, y up; the box for an image
    };

    struct Letters {
        engine::SurfacePtr surface;
        const engine::TextLayoutResult* layout = nullptr;
        float left = 0, top = 0;  // the picture's top-left on the screen, y up
        int outline = 0;
    };

    bool Raster(const engine::Text& text, Letters& out, std::vector<std::string>* faults);
    template <class F>
    static void EachInkPixel(const Letters& letters, F&& f);
    void Collect(const engine::GameObject& object, std::vector<std::string>& faults);
    bool Ink(const engine::Text& text, const engine::RectF& box, engine::RectF& ink, std::vector<std::string>& faults);

    engine::FontLibrary& fonts_;
    const engine::LabelTextDrawer& drawer_;
    std::vector<Drawn> drawn_;
    std::vector<const engine::GameObject*> skip_;
    int checked_ = 0;
};

}  // namespace zuli::textfit
