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

void Selectable::OnCloned(const CloneMap& map) { target_ = map.Map(target_); }

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (isActiveAndEnabled()) StartTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && attached() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
    if (target_ && target_ != g) target_->SetTint(Color::White());
    target_ = g;
    if (isActiveAndEnabled()) StartTransition(true);
}

SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (down_ && inside_) return SelectionState::Pressed;
    if (inside_) return SelectionState::Highlighted;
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
    const float m = colors_.colorMultiplier;
    return {Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)};
}

void Selectable::StartTransition(bool instant) {
    shown_ = currentState();
    if (transition_ != SelectableTransition::ColorTint || !target_) return;
    fadeTo_ = TargetTint(shown_);
    fadeFrom_ = target_->tint();
    fadeTime_ = 0;
    fading_ = !instant && colors_.fadeDuration > 0;
    if (!fading_) target_->SetTint(fadeTo_);
}

void Selectable::Awake() {
    if (!target_) target_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { StartTransition(true); }

void Selectable::OnDisable() {
    inside_ = down_ = false;
    fading_ = false;
    if (target_ && transition_ == SelectableTransition::ColorTint) target_->SetTint(TargetTint(SelectionState::Normal));
}

void Selectable::Update() {
    // Canvas groups change without telling anyone; the state is checked every frame.
    if (currentState() != shown_) StartTransition(false);
    if (!fading_ || !target_) return;
    fadeTime_ += engine().time().unscaledDeltaTime();
    const float t = fadeTime_ / colors_.fadeDuration;
    if (t >= 1) {
        target_->SetTint(fadeTo_);
        fading_ = false;
    } else {
        target_->SetTint(Mathf::LerpUnclamped(fadeFrom_, fadeTo_, t));
    }
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    down_ = true;
    StartTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    down_ = false;
    StartTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    inside_ = true;
    StartTransition(false);
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    inside_ = false;
    StartTransition(false);
}

}  // namespace engine
