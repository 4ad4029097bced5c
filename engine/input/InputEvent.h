#pragma once

#include <cstdint>

namespace engine {

enum class InputKind : uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    BackKey,   // pressed
    HoldDown,  // the in-run control pressed
    HoldUp,
    FocusLost,  // the window lost the keyboard focus (the app went to the background)
    FocusGained,  // and got it back
    PointerCancel,  // a held pointer let go of without a release (the focus went): no click
    PauseKey,     // a desktop's P or Pause key pressed (Escape is the back key there)
    OverlayKey,   // a desktop's G key pressed: the authoring overlays shown or hidden
};

// One input as the game sees it: mouse buttons and fingers alike become pointers, positions
// in window pixels, origin top-left.
struct InputEvent {
    InputKind kind = InputKind::PointerDown;
    int32_t pointer = 0;  // 0: the mouse; fingers from 1 on
    float x = 0, y = 0;

    bool operator==(const InputEvent&) const = default;
};

constexpr bool IsPointerEvent(InputKind kind) {
    return kind == InputKind::PointerDown || kind == InputKind::PointerMove || kind == InputKind::PointerUp ||
           kind == InputKind::PointerCancel;
}

}  // namespace engine
