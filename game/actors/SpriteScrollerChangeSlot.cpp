/*
 * Scrolls scenery by moving the texture offset of tiled sprites, while the objects themselves stay
 * put. The slot gathers its layers once, shows the picture numbered SpriteIdx in each, and derives
 * every layer's offset from the single running value fOffectX. OnMove, ChangeSprite and Update
 * gather the layers themselves, so they also work before Start has run. SpriteScroller keeps a
 * separate running offset in each layer instead.
 */
#include "game/actors/SpriteScrollerChangeSlot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace zuli {

void SpriteScrollerChangeSlot::FindLayers() {
    if (found_) return;
    // Set before the search, so a slot without layers is not searched every frame; children added
    // later are not picked up.
    found_ = true;
    const engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i).gameObject();
        auto* layer = child.GetComponent<SpriteScrollerLayer>();
        if (!layer) continue;
        Layer l;
        l.layer = layer;
        for (int j = 0; j < child.transform().childCount(); ++j)
            if (auto* r = child.transform().GetChild(j).gameObject().GetComponent<engine::SpriteRenderer>()) {
                // The position in Sprite is the scenery number that SpriteIdx is compared with; a
                // child without a renderer takes no number.
                r->tiled = true;
                l.Sprite.push_back(r);
                // Must be read before FitWidth first changes size.x, or the template's width is
                // lost.
                l.width.push_back(r->size.x);
            }
        _layers.push_back(std::move(l));
    }
}

void SpriteScrollerChangeSlot::Start() {
    FindLayers();
    ShowOnly(true);
    FitWidth();
}

void SpriteScrollerChangeSlot::FitWidth() {
    const engine::RenderSystem* render = engine().render();
    if (!render) return;
    const float view = render->camera().viewSize().x;
    if (view == fittedTo_) return;
    fittedTo_ = view;
    // Starts from the template's width each time, so a narrower view shrinks the picture again:
    // width 20 becomes 24 for a view of 24, and returns to 20 for a view of 18.
    for (Layer& l : _layers)
        for (size_t j = 0; j < l.Sprite.size(); ++j) l.Sprite[j]->size.x = std::max(l.width[j], view);
}

void SpriteScrollerChangeSlot::ShowOnly(bool setOffset) {
    for (Layer& l : _layers) {
        for (size_t j = 0; j < l.Sprite.size(); ++j) {
            engine::SpriteRenderer* r = l.Sprite[j];
            // An index with no picture in a layer hides that whole layer.
            const bool shown = static_cast<int>(j) == SpriteIdx;
            r->gameObject().SetActive(shown);
            if (shown && setOffset) r->mainTextureOffset = {fOffectX * l.layer->Speed, 0};
        }
    }
}

void SpriteScrollerChangeSlot::OnMove() {
    FindLayers();
    bMove = true;
    ShowOnly(true);
}

void SpriteScrollerChangeSlot::ChangeSprite(int _Idx) {
    FindLayers();
    SpriteIdx = _Idx;
    ShowOnly(true);
}

void SpriteScrollerChangeSlot::Update() {
    FindLayers();
    FitWidth();
    // While stopped, the width still follows the window, but offsets and the shown picture stay as
    // they are.
    if (!bMove) return;
    // One shared offset, each layer at its own rate of it, so every layer keeps its place when
    // the scenery changes.
    fOffectX += _scrollSpeed * engine().time().deltaTime();
    if (fOffectX > 1000) fOffectX -= 1000;  // the picture repeats; keep the float precise
    for (Layer& l : _layers)
        for (size_t j = 0; j < l.Sprite.size(); ++j) {
            engine::SpriteRenderer* r = l.Sprite[j];
            const bool shown = static_cast<int>(j) == SpriteIdx;
            if (r->gameObject().activeSelf() != shown) r->gameObject().SetActive(shown);
            if (shown) r->mainTextureOffset = {fOffectX * l.layer->Speed, 0};
        }
}

void SpriteScroller::Update() {
    const float step = _scrollSpeed * engine().time().deltaTime();
    const engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i).gameObject();
        auto* layer = child.GetComponent<SpriteScrollerLayer>();
        auto* sprite = child.GetComponent<engine::SpriteRenderer>();
        if (!layer || !sprite) continue;
        sprite->tiled = true;
        // Speed is applied before adding up, so a changed Speed affects only later movement and
        // the layer does not jump.
        layer->Offset += step * layer->Speed;
        if (layer->Offset > 1000) layer->Offset -= 1000;  // the picture repeats; keep the float precise
        sprite->mainTextureOffset = {layer->Offset, 0};
    }
}

}  // namespace zuli
