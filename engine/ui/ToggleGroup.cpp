/*
 * Keeps a list of registered toggles and switches the others off when one reports itself on. The
 * calls go both ways, since SetIsOn leads back into Toggle::Set, which asks AnyOtherOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(toggles_, &t); }

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    // Walked by index because SetIsOn runs listeners, which may register or unregister toggles and
    // so change the vector.
    for (size_t i = 0; i < toggles_.size(); ++i)
        if (toggles_[i] != &on) toggles_[i]->SetIsOn(false);
}

bool ToggleGroup::AnyOtherOn(const Toggle& t) const {
    for (const Toggle* other : toggles_)
        if (other != &t && other->isOn()) return true;
    return false;
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool old = allowSwitchOff_;
    // Without this, the last toggle on would refuse to switch off while the group requires one.
    allowSwitchOff_ = true;
    for (size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->SetIsOn(false);
    allowSwitchOff_ = old;
}

void ToggleGroup::OnDestroy() {
    // The toggles may outlive the group; they must not call it afterwards.
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace engine
