#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer;
class Camera;
class SpriteCache;
class RenderSystem;

// What a world drawable gets to draw with: material is the product of the Material colours on
// its object and the objects above it, to multiply into everything it draws; black is their
// second tint colour (see Material), black when there is none.
struct DrawContext {
    Renderer& renderer;
    const Camera& camera;
    SpriteCache& sprites;
    Color material = Color::White();
    Color black = Color::Black();

    bool hasBlack() const { return black.r > 0 || black.g > 0 || black.b > 0; }
};

// A component that draws in the world pass. It joins the engine's render system while live
// (OnEnable to OnDisable); the system draws by sortingLayer, then orderInLayer, then farther
// from the camera first (larger world z), then the order in which drawables joined. Subclasses that override OnEnable/OnDisable call these.
class Renderable : public Component {
public:
    Renderable() = default;
    Renderable(const Renderable& other)
        : Component(other), sortingLayer(other.sortingLayer), orderInLayer(other.orderInLayer) {}
    ~Renderable() override;

    int sortingLayer = 0;
    int orderInLayer = 0;

    virtual void Draw(const DrawContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;
    bool registered() const { return system_ != nullptr; }

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    int32_t slot_ = -1;
    uint64_t serial_ = 0;
    float depth_ = 0;  // world z, taken each frame before sorting
    MaterialChain tint_;
};

}  // namespace engine
