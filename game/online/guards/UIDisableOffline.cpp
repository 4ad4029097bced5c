/*
 * Recomputes a button's disabled look when its object is enabled and again at each network status
 * event. Awake looks up the button and canvas group once, and either may be absent. The listener
 * id is kept from OnEnable to OnDisable, so listening lasts only while the component is enabled.
 */
#include "game/online/guards/UIDisableOffline.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/web/WebRequest.h"

namespace zuli {

// Only the setting is copied. The copy finds its own button and group in Awake, and never holds
// the original's listener id, which its OnDisable would otherwise remove.
UIDisableOffline::UIDisableOffline(const UIDisableOffline& other)
    : engine::Component(other), CheckAnonymous(other.CheckAnonymous) {}

void UIDisableOffline::Awake() {
    _button = gameObject().GetComponent<engine::Button>();
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void UIDisableOffline::OnEnable() {
    // Changes made while disabled were not heard, so the state is brought up to date first.
    UpdateDisable();
    listener_ = WebRequest::ChangeNetworStatus.AddListener([this] { UpdateDisable(); });
}

void UIDisableOffline::OnDisable() {
    WebRequest::ChangeNetworStatus.RemoveListener(listener_);
    listener_ = 0;
}

void UIDisableOffline::UpdateDisable() {
    _isOffline = WebApiManager::Instance().IsOfflinePlay();
    const bool disabled = _isOffline || (CheckAnonymous && AuthManager::IsAge13Lock());
    if (_button) _button->SetInteractable(!disabled);
    if (_canvasGroup) _canvasGroup->SetAlpha(disabled ? 0.5f : 1.0f);
}

}  // namespace zuli
