/*
 * Keeps a toggle's value, its graphic and its group in step. Value changes pass through Set, which
 * may refuse to switch off, then updates the graphic, the group and the listeners in that order.
 * The group is a raw pointer, and the toggle registers with it on enabling and unregisters on
 * disabling or destruction.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other), graphic_(other.graphic_), group_(other.group_), isOn_(other.isOn_) {}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    graphic_.Set(&gameObject(), map.Map(graphic_.get()));
    group_ = map.Map(group_);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_.Set(attached() ? &gameObject() : nullptr, g);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_ == g) return;
    if (group_) group_->Unregister(*this);
    group_ = g;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (group_ && isActiveAndEnabled()) {
        group_->Register(*this);
        if (isOn_) group_->NotifyToggleOn(*this);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // In a group that must keep one on, the last one on cannot be switched off by itself.
    if (!on && group_ && !group_->allowSwitchOff() && !group_->AnyOtherOn(*this) && isActiveAndEnabled()) return;
    // Stored before anyone is told, so the group and the listeners already read the new value.
    isOn_ = on;
    ShowGraphic();
    if (on && group_) group_->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
    onClick.Invoke();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) {
        group_->Register(*this);
        if (isOn_) group_->NotifyToggleOn(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) group_->Unregister(*this);
}

void Toggle::OnDestroy() {
    // The pointer is cleared so that nothing later reaches the group through this toggle.
    if (group_) group_->Unregister(*this);
    group_ = nullptr;
}

}  // namespace engine
