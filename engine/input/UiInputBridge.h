#pragma once

namespace engine {

class EventSystem;
class InputSystem;

// Hands this frame's pointer inputs to the UI in the order they came, so a tap shorter than
// a frame still presses and releases a button.
void ForwardPointers(const InputSystem& input, EventSystem& ui);

}  // namespace engine
