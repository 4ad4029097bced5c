#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    // Pressed once however many fingers hold it.
    if (reportedPress_++ == 0) onPressed.Invoke();
}

void Button::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    // A press that was reported is always matched by a release, so held-down effects end.
    if (reportedPress_ == 0) return;
    if (--reportedPress_ == 0) onReleased.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (reportedPress_ > 0) {
        reportedPress_ = 0;
        onReleased.Invoke();
    }
}

}  // namespace engine
