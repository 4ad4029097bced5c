/*
 * Translates the frame's pointer inputs into UI pointer events and submits them one at a time,
 * leaving out other kinds of input.
 */
#include "engine/input/UiInputBridge.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ForwardPointers(const InputSystem& input, EventSystem& ui) {
    for (const InputEvent& e : input.events()) {
        if (!IsPointerEvent(e.kind)) continue;
        // What passed the pointer test and is not a down, up or cancel counts as a move.
        const PointerPhase phase = e.kind == InputKind::PointerDown     ? PointerPhase::Down
                                   : e.kind == InputKind::PointerUp     ? PointerPhase::Up
                                   : e.kind == InputKind::PointerCancel ? PointerPhase::Cancel
                                                                        : PointerPhase::Move;
        ui.Submit({phase, e.pointer, Vector2{e.x, e.y}});
    }
}

}  // namespace engine
