#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    reportedPress_ = true;
    onPressed.Invoke();
}

void Button::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    // A press that was reported is always matched by a release, so held-down effects end.
    if (!reportedPress_) return;
    reportedPress_ = false;
    onReleased.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (reportedPress_) {
        reportedPress_ = false;
        onReleased.Invoke();
    }
}

}  // namespace engine
