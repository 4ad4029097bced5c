#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "game/frame/utilities/MonoStaticUI.h"

namespace engine {
class Canvas;
}

namespace zuli {

// The layers of the interface root, bottom to top.
enum class UIRootType : int32_t {
    BG = 0,
    BG_Front = 1,  // labels that follow world objects
    Popup = 2,
    Top = 3,  // loading overlays
};

// The interface root: its four layers and how the design meets this screen.
class UIMainRoot : public MonoStaticUI<UIMainRoot> {
public:
    static constexpr int kLayerCount = 4;
    static inline const engine::Vector2 ReferenceSize{1280, 720};
    static constexpr float SpriteUnitSize = 100;
    // The screen's size in world units and its stretch against the design, worked out when a
    // root is created and when the screen's size changes.
    static inline engine::Vector2 FullScreenPosition{12.8f, 7.2f};
    static inline float AspectRatio = 1;

    UIMainRoot() = default;
    UIMainRoot(const UIMainRoot& other);

    engine::GameObject* GetUIRoot(UIRootType type) const;
    // Attaches child to the layer with a reset pose and gives it the layer's drawing layer.
    void SetChild(UIRootType type, engine::GameObject& child) const;
    engine::Canvas* Canvas() const { return canvas; }
    engine::Vector2 ScaleFactor() const { return scaleFactor; }

    // The layer objects; a template sets them, or children named after the layers are taken.
    std::array<engine::GameObject*, kLayerCount> goUIRoot{};

    void Awake() override;
    // A resized desktop window: the screen's values are worked out again.
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Adapt();

    engine::Canvas* canvas = nullptr;
    engine::Vector2 scaleFactor{1, 1};
    int width_ = -1, height_ = -1;
};

const char* UIRootTypeName(UIRootType type);

}  // namespace zuli
