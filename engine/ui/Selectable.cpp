/*
 * Derives a control's state from its usability and two pointer counts, and fades the target
 * graphic's tint to match. Pointer events and SetInteractable call StartTransition, which notes
 * the state shown and the two ends of the fade; Update then advances the fade and also starts one
 * when the state has changed without a call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      target_(other.target_),
      colors_(other.colors_),
      transition_(other.transition_),
      interactable_(other.interactable_) {}

void Selectable::OnCloned(const CloneMap& map) { target_.Set(&gameObject(), map.Map(target_.get())); }

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (isActiveAndEnabled()) StartTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && attached() && CanvasGroup::InteractableAt(gameObject());
}

// The graphic being replaced goes back to white, or it would keep the tint of the last state.
void Selectable::SetTargetGraphic(Graphic* g) {
    Graphic* old = Target();
    if (old && old != g) old->SetTint(Color::White());
    target_.Set(attached() ? &gameObject() : nullptr, g);
    if (isActiveAndEnabled()) StartTransition(true);
}

// The order is the priority: a disabled control ignores its pointers, and a press shows just while
// a pointer is inside. Sliding off with the finger down gives Normal, sliding back gives Pressed
// again.
SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (down_ > 0 && inside_ > 0) return SelectionState::Pressed;
    if (inside_ > 0) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TargetTint(SelectionState state) const {
    Color c = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    // The multiplier applies to alpha too: at 2, the default disabled colour's 0.78 and 0.5 both
    // end at 1.
    const float m = colors_.colorMultiplier;
    return {Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)};
}

// shown_ is set before the early return, so Update does not see a change again each frame when
// there is nothing to tint. Starting from the current tint lets a new fade take over a running one
// without a jump.
void Selectable::StartTransition(bool instant) {
    shown_ = currentState();
    Graphic* target = Target();
    if (transition_ != SelectableTransition::ColorTint || !target) return;
    fadeTo_ = TargetTint(shown_);
    fadeFrom_ = target->tint();
    fadeTime_ = 0;
    // Update divides by fadeDuration, so a zero duration has to take the instant path.
    fading_ = !instant && colors_.fadeDuration > 0;
    if (!fading_) target->SetTint(fadeTo_);
}

void Selectable::Awake() {
    if (!Target()) target_.Set(&gameObject(), gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() { StartTransition(true); }

void Selectable::OnDisable() {
    // Counts left over from before would make the control look hovered or pressed when enabled
    // again.
    inside_ = down_ = 0;
    fading_ = false;
    Graphic* target = Target();
    if (target && transition_ == SelectableTransition::ColorTint) target->SetTint(TargetTint(SelectionState::Normal));
}

void Selectable::Update() {
    // Canvas groups change without telling anyone; the state is checked every frame.
    if (currentState() != shown_) StartTransition(false);
    Graphic* target = fading_ ? Target() : nullptr;
    if (!target) return;
    fadeTime_ += engine().time().unscaledDeltaTime();
    const float t = fadeTime_ / colors_.fadeDuration;
    if (t >= 1) {
        target->SetTint(fadeTo_);
        fading_ = false;
    } else {
        target->SetTint(Mathf::LerpUnclamped(fadeFrom_, fadeTo_, t));
    }
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    ++down_;
    StartTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // An up may arrive after OnDisable has zeroed the count; going negative would swallow the next
    // press.
    if (down_ > 0) --down_;
    StartTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    ++inside_;
    StartTransition(false);
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    if (inside_ > 0) --inside_;
    StartTransition(false);
}

}  // namespace engine
