#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace zuli {

// Greys out an online-only button while the game plays offline (or the sign-in reports the
// age lock): not interactable and at half alpha. Follows every change of the network state
// while its object is active.
class UIDisableOffline : public engine::Component {
public:
    UIDisableOffline() = default;
    UIDisableOffline(const UIDisableOffline& other);

    bool CheckAnonymous = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateDisable();

    bool isOffline() const { return _isOffline; }

private:
    engine::Button* _button = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isOffline = false;
    int listener_ = 0;
};

}  // namespace zuli
