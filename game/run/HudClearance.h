#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class RectTransform;
}  // namespace engine

namespace zuli {

// Keeps the swimmer and every missile warning in sight: a heads-up panel (each child of its
// object, and the extra object set on the template, the pause button) fades while the swimmer
// or a warning's marker is under it, and comes back when they have gone.
class HudClearance : public engine::Component {
public:
    HudClearance() = default;
    HudClearance(const HudClearance& other);

    static constexpr float kFadedAlpha = 0.15f;
    static constexpr float kFadeTime = 0.15f;  // seconds, unscaled, from shown to faded
    static constexpr int kMaxPanels = 16;

    engine::GameObject* Extra = nullptr;

    // The panel's current alpha (1 when it is not one of the panels).
    float PanelAlpha(const engine::GameObject& panel) const;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    struct Panel {
        engine::RectTransform* rect = nullptr;
        engine::CanvasGroup* group = nullptr;
    };
    void FindPanels();
    // The screen rectangles (pixels, y up) of the swimmer and of the warnings' markers.
    int Keepouts(std::array<engine::RectF, kMaxPanels>& out) const;

    std::array<Panel, kMaxPanels> panels_{};
    int panelCount_ = 0;
    bool found_ = false;
};

}  // namespace zuli
