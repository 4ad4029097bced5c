/*
 * Builds SDL events by hand and passes them straight to the input system's event handler, so they
 * meet the same filtering, scaling and latching as real ones. Nothing is queued: a call has done
 * its work when it returns, and a running replay drops these inputs like live ones.
 */
#include "engine/input/SyntheticInput.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"

namespace engine {

// The type decides which member of the event union is filled. A device of 0 keeps the event from
// being skipped as a mouse copy of a touch.
void SyntheticInput::Mouse(uint32_t type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = 0;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    input_.HandleSdlEvent(e);
}

void SyntheticInput::MouseDown(int x, int y) { Mouse(SDL_MOUSEBUTTONDOWN, x, y); }
void SyntheticInput::MouseMove(int x, int y) { Mouse(SDL_MOUSEMOTION, x, y); }
void SyntheticInput::MouseUp(int x, int y) { Mouse(SDL_MOUSEBUTTONUP, x, y); }

// Both land in the same frame, so its down and up latches are set together.
void SyntheticInput::Click(int x, int y) {
    MouseDown(x, y);
    MouseUp(x, y);
}

// Here x and y are fractions of the window, unlike the mouse's points.
void SyntheticInput::Finger(uint32_t type, int64_t finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    input_.HandleSdlEvent(e);
}

void SyntheticInput::FingerDown(int64_t finger, float x, float y) { Finger(SDL_FINGERDOWN, finger, x, y); }
void SyntheticInput::FingerMove(int64_t finger, float x, float y) { Finger(SDL_FINGERMOTION, finger, x, y); }
void SyntheticInput::FingerUp(int64_t finger, float x, float y) { Finger(SDL_FINGERUP, finger, x, y); }

// With repeat set, the handler recognises its keys but pushes no input.
void SyntheticInput::KeyEvent(uint32_t type, int32_t sym, bool repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    input_.HandleSdlEvent(e);
}

void SyntheticInput::PressBack() {
    KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, false);
    KeyEvent(SDL_KEYUP, SDLK_ESCAPE, false);
}

void SyntheticInput::PressPause() {
    KeyEvent(SDL_KEYDOWN, SDLK_p, false);
    KeyEvent(SDL_KEYUP, SDLK_p, false);
}

void SyntheticInput::HoldDown(bool repeat) { KeyEvent(SDL_KEYDOWN, SDLK_SPACE, repeat); }
void SyntheticInput::HoldUp() { KeyEvent(SDL_KEYUP, SDLK_SPACE, false); }
void SyntheticInput::Key(int32_t sdlKeycode, bool down) { KeyEvent(down ? SDL_KEYDOWN : SDL_KEYUP, sdlKeycode, false); }

}  // namespace engine
