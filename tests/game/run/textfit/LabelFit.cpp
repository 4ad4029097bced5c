/*
 * Finds letters that leave their label's box or run into a neighbour, by rasterising the drawn
 * labels again and measuring their pixels. Faults walks the tree through Collect, which measures
 * each label with Ink and lists it beside the other visible graphics; the list is then compared
 * pair by pair. Ink and LettersOutside both get their picture from Raster and read it through
 * EachInkPixel. The layouts come from the label drawer's cache, so the labels must have been drawn
 * by that drawer before anything is asked here.
 */
#include "tests/game/run/textfit/LabelFit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/text/LabelTextDrawer.h"
#include "engine/text/TextRaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zuli::textfit {

namespace {

// Edge pixels of a glyph this faint are antialiasing, not a letter.
constexpr int kInkAlpha = 64;
// Rounding of boxes to whole pixels.
constexpr float kSlack = 1.0f;

// Puts each parent's name in front while walking up, so Text under Panel under Root reads
// Root/Panel/Text.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

bool IsAncestor(const engine::GameObject& maybe, const engine::GameObject& of) {
    for (const engine::Transform* t = of.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &maybe) return true;
    return false;
}

// The length two spans share, negative across a gap: 0 to 10 and 8 to 20 give 2, while 0 to 10 and
// 12 to 20 give -2.
float Overlap(float a0, float a1, float b0, float b1) { return std::min(a1, b1) - std::max(a0, b0); }

// Both axes have to overlap by more than the slack, so boxes that merely touch do not count.
bool Intersect(const engine::RectF& a, const engine::RectF& b) {
    return Overlap(a.x, a.x + a.w, b.x, b.x + b.w) > kSlack && Overlap(a.y, a.y + a.h, b.y, b.y + b.h) > kSlack;
}

bool Contains(const engine::RectF& outer, const engine::RectF& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

std::string NameOf(const engine::Text& text) { return PathOf(text.gameObject()) + " \"" + text.text() + "\""; }

}  // namespace

bool LabelFit::Raster(const engine::Text& text, Letters& out, std::vector<std::string>* faults) {
    const engine::TextLabelCache* cache = drawer_.label(text.gameObject().id());
    if (!cache) {
        if (faults) faults->push_back(NameOf(text) + ": was not drawn");
        return false;
    }
    // Points into the drawer's cache, so the letters have to be used before the label is laid out
    // again.
    out.layout = &cache->layout();
    if (faults && out.layout->missingGlyphs > 0)
        faults->push_back(NameOf(text) + ": " + std::to_string(out.layout->missingGlyphs) + " characters no font has");

    // The label drawer's own outline, from the label's design units at its scale.
    const engine::Affine2& m = text.rectTransform().localToWorld();
    // The determinant is the factor by which areas grow, so its root is the scale of a length:
    // twice as wide and high gives 4, and 2 here. The absolute value covers mirrored labels.
    const float scale = std::sqrt(std::fabs(m.Determinant()));
    engine::TextLayoutSettings settings;
    // An outline of 2 units at scale 0.6 is 1.2 and becomes 1 px; one of 1 unit at 0.3 would round
    // to 0 and is held at 1 px.
    if (text.outline() > 0)
        settings.outline = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.outline()) * scale)));
    out.outline = settings.outline;
    out.surface = engine::RasteriseText(fonts_, *out.layout, settings, text.visibleCharacters());
    if (!out.surface) return false;
    // The picture's top-left sits at (drawX, drawY) below the box's top-left corner.
    const engine::RectF box = text.rectTransform().worldRect();
    out.left = box.x + static_cast<float>(cache->drawX());
    // drawY counts downwards while the screen's y goes up: a box from y 100 with a height of 40
    // and a drawY of 5 puts the picture's top at 135.
    out.top = box.y + box.h - static_cast<float>(cache->drawY());
    return true;
}

template <class F>
void LabelFit::EachInkPixel(const Letters& letters, F&& f) {
    SDL_Surface* surface = letters.surface.get();
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by the pitch in bytes, since a row may be longer than its w pixels. The
        // top byte of each 32-bit pixel is read as its alpha.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (static_cast<int>(row[x] >> 24) >= kInkAlpha) f(x, y);
    }
    SDL_UnlockSurface(surface);
}

bool LabelFit::Ink(const engine::Text& text, const engine::RectF& box, engine::RectF& ink,
                   std::vector<std::string>& faults) {
    Letters letters;
    if (!Raster(text, letters, &faults)) return false;
    // The start values lie outside the picture, so the first ink pixel sets all four sides, and
    // right stays at -1 if there is none.
    int left = letters.surface->w, right = -1, top = letters.surface->h, bottom = -1;
    EachInkPixel(letters, [&](int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    // A text without ink, such as one of spaces, has no extent to compare, and Collect leaves it
    // out of the list.
    if (right < 0) return false;
    ink.x = letters.left + static_cast<float>(left);
    // Both end columns belong to the ink, so columns 3 to 7 are 5 wide.
    ink.w = static_cast<float>(right - left + 1);
    ink.h = static_cast<float>(bottom - top + 1);
    // The lower edge, as y goes up: a picture top of 135, a first ink row of 4 and a height of 20
    // give 111.
    ink.y = letters.top - static_cast<float>(top) - ink.h;

    // An outline is a halo around the letters and may reach past the box by its width.
    const float slack = kSlack + static_cast<float>(letters.outline);
    const float boxTop = box.y + box.h;
    std::ostringstream past;
    const auto side = [&](float by, const char* where) {
        if (by > slack) past << " " << static_cast<int>(std::lround(by)) << " px " << where;
    };
    // Each distance is positive once the ink has passed that side and negative while it is inside,
    // so one test serves all four.
    side(box.x - ink.x, "left");
    side(ink.x + ink.w - (box.x + box.w), "right");
    side(ink.y + ink.h - boxTop, "above");
    side(box.y - ink.y, "below");
    if (!past.str().empty()) {
        std::ostringstream line;
        line << NameOf(text) << ": letters run past its " << std::lround(box.w) << " x " << std::lround(box.h)
             << " box by" << past.str() << " (" << letters.layout->lines.size() << " lines at size "
             << engine::ScaledSize(text.fontSize(), letters.layout->scale) << ")";
        faults.push_back(line.str());
    }
    return true;
}

int LabelFit::LettersOutside(const engine::Text& text, engine::Vector2 centre, float radius) {
    Letters letters;
    if (!Raster(text, letters, nullptr)) return -1;
    int outside = 0;
    EachInkPixel(letters, [&](int x, int y) {
        // The half pixel moves the tested point from the pixel's corner to its centre.
        const float dx = letters.left + static_cast<float>(x) + 0.5f - centre.x;
        const float dy = letters.top - static_cast<float>(y) - 0.5f - centre.y;
        if (dx * dx + dy * dy > radius * radius) ++outside;
    });
    return outside;
}

void LabelFit::Collect(const engine::GameObject& object, std::vector<std::string>& faults) {
    // Returning here leaves out the children as well as the object itself.
    if (!object.activeInHierarchy() || std::find(skip_.begin(), skip_.end(), &object) != skip_.end()) return;
    const float alpha = engine::CanvasGroup::AlphaOf(object);
    for (const auto& c : object.components()) {
        const auto* graphic = dynamic_cast<const engine::Graphic*>(c.get());
        // What its own colour or the canvas groups have faded out cannot be seen, so it is neither
        // checked nor anyone's neighbour.
        if (!graphic || !graphic->isActiveAndEnabled() || graphic->color().a * alpha <= 0.01f) continue;
        Drawn d;
        d.graphic = graphic;
        d.box = graphic->rectTransform().worldRect();
        d.ink = d.box;
        if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
            if (text->text().empty() || text->visibleCharacters() == 0) continue;
            // Counted before measuring, so a label that turns out not to have been drawn is in the
            // count too.
            ++checked_;
            if (!Ink(*text, d.box, d.ink, faults)) continue;
            d.text = text;
        }
        drawn_.push_back(d);
    }
    for (const engine::Transform* child : object.transform().children()) Collect(child->gameObject(), faults);
}

std::vector<std::string> LabelFit::Faults(const engine::GameObject& root, bool neighbours,
                                          std::vector<const engine::GameObject*> skip) {
    std::vector<std::string> faults;
    // One LabelFit serves many trees, so what the last call left behind is dropped first.
    skip_ = std::move(skip);
    drawn_.clear();
    checked_ = 0;
    Collect(root, faults);
    if (!neighbours) return faults;
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const Drawn& label = drawn_[i];
        if (!label.text) continue;
        const engine::GameObject& own = label.graphic->gameObject();
        for (size_t j = 0; j < drawn_.size(); ++j) {
            const Drawn& other = drawn_[j];
            const engine::GameObject& theirs = other.graphic->gameObject();
            // An ancestor is what the label sits on and a descendant is part of it, so neither is
            // a neighbour.
            if (&theirs == &own || IsAncestor(theirs, own) || IsAncestor(own, theirs)) continue;
            if (other.text) {
                // With j below i the pair was compared when the other label had its turn. An image
                // never has a turn of its own, so it is compared at any j.
                if (j < i) continue;  // each pair of labels once
            } else if (Contains(other.box, label.ink)) {
                continue;  // a panel or backdrop behind the label
            }
            if (!Intersect(label.ink, other.ink)) continue;
            faults.push_back(NameOf(*label.text) + ": letters run into " +
                             (other.text ? NameOf(*other.text) : PathOf(theirs)));
        }
    }
    return faults;
}

}  // namespace zuli::textfit
