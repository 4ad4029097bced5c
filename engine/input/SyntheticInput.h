#pragma once

#include <cstdint>

namespace engine {

class InputSystem;

// Makes the SDL events a real mouse, finger or keyboard would and hands them to an input
// system, so tests and the autopilot go the same way as a player.
class SyntheticInput {
public:
    explicit SyntheticInput(InputSystem& input) : input_(input) {}

    // Mouse, in window points.
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    // Down and up in one frame.
    void Click(int x, int y);

    // Fingers, in 0..1 of the window as SDL reports them.
    void FingerDown(int64_t finger, float x, float y);
    void FingerMove(int64_t finger, float x, float y);
    void FingerUp(int64_t finger, float x, float y);

    void PressBack();
    // P on a desktop keyboard: the pause key.
    void PressPause();
    void HoldDown(bool repeat = false);
    void HoldUp();
    // Any other key, which the input system leaves alone.
    void Key(int32_t sdlKeycode, bool down);

private:
    void Mouse(uint32_t type, int x, int y);
    void Finger(uint32_t type, int64_t finger, float x, float y);
    void KeyEvent(uint32_t type, int32_t sym, bool repeat);

    InputSystem& input_;
};

}  // namespace engine
