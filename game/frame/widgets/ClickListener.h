#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/OwnComponent.h"

namespace zuli {

// Takes a component's click listener off the button it was added to, when that button is still
// on the component's object (the button may have gone first; it is found by address, not
// trusted).
inline void StopListeningToClick(const engine::Component& self, engine::Button* button, int listener) {
    if (!button || listener < 0) return;
    if (engine::StillOn(self.gameObject(), button) == button) button->onClick.RemoveListener(listener);
}

}  // namespace zuli
