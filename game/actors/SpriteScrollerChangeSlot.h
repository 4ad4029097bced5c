#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace zuli {

// One scrolling layer of the scenery: a picture per scenery, drawn with its texture offset
// growing at the slot's speed times its own.
class SpriteScrollerLayer : public engine::Component {
public:
    float Speed = 1;
    float Offset = 0;  // the offset reached (SpriteScroller)
};

// A simpler scroller: its child layers (a SpriteScrollerLayer and a sprite on one object) all
// scroll at one speed shared by every scroller of this kind, each at its own rate of it.
class SpriteScroller : public engine::Component {
public:
    static inline float _scrollSpeed = 1;

    void Update() override;
};

// The layers of the scenery (its child objects with a SpriteScrollerLayer, back to front,
// each with one picture per scenery as its children in scenery order), scrolling sideways.
class SpriteScrollerChangeSlot : public engine::Component {
public:
    float _scrollSpeed = 1;
    int SpriteIdx = 0;
    bool bMove = true;
    float fOffectX = 0;

    void OnMove();
    void ChangeSprite(int _Idx);
    int layerCount() const { return static_cast<int>(_layers.size()); }

    void Start() override;
    void Update() override;

private:
    struct Layer {
        SpriteScrollerLayer* layer = nullptr;
        std::vector<engine::SpriteRenderer*> Sprite;
        std::vector<float> width;  // each picture's own width, as the template made it
    };
    void FindLayers();
    void ShowOnly(bool setOffset);
    // A screen wider than the pictures (wider than 16:9) gets them stretched to its width, so
    // no side of it shows through; followed when the window is resized.
    void FitWidth();

    std::vector<Layer> _layers;
    bool found_ = false;
    float fittedTo_ = -1;  // the view width the pictures were fitted to
};

}  // namespace zuli
