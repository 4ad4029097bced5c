#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it and reports the new value; its graphic (a check mark)
// shows while it is on. In a group, turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool isOn() const { return isOn_; }
    // Reports to onValueChanged only when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* graphic() const { return attached() ? graphic_.Check(gameObject()) : graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* g);

    UiEvent<bool> onValueChanged;
    // Every press, also one that leaves the value as it was (the last one on in its group).
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    mutable UiRef<Graphic> graphic_;
    ToggleGroup* group_ = nullptr;
    bool isOn_ = false;
};

}  // namespace engine
