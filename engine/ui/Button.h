#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that acts on a click: pressed when a pointer goes down on it, released when that
// pointer lets go (or a drag elsewhere takes it over), clicked when it went down and up on the
// button. Nothing is reported while it is not interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}

    UiEvent<> onClick;
    UiEvent<> onPressed;
    UiEvent<> onReleased;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

private:
    int reportedPress_ = 0;  // pointers holding a reported press
};

}  // namespace engine
