/*
 * Turns SDL events or a replayed log into one stream of inputs, and keeps both what is held now
 * and what happened in the current frame. Live and replayed inputs alike go through Push, which
 * drops those that don't fit the held state, updates the latches, and appends the rest to the
 * frame's events and to the log when recording. BeginFrame has to come before a frame's events and
 * before FrameTime, since both are logged under the frame number it sets. While a replay runs,
 * Push lets through only what BeginFrame injects.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

namespace engine {

InputSystem::InputSystem() { events_.reserve(64); }

void InputSystem::SetWindowSize(int width, int height, float pixelsPerPoint) {
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    // A scale of zero or less would collapse or mirror every pointer position, so it falls back to
    // 1.
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
}

// Only the per-frame latches and events are cleared; held pointers, the hold control and the last
// position carry over.
void InputSystem::BeginFrame(int64_t frame) {
    frame_ = frame;
    events_.clear();
    downThisFrame_ = upThisFrame_ = backThisFrame_ = pauseThisFrame_ = focusLostThisFrame_ = focusGainedThisFrame_ = false;
    overlayThisFrame_ = false;
    holdDownThisFrame_ = holdUpThisFrame_ = false;
    if (!replaying_) return;
    // Log frames count from 0: a replay started during frame 99 has replayFrom_ 100, so frame 100
    // plays logged frame 0.
    const int64_t logged = frame - replayFrom_;
    if (logged >= replay_.frames()) {
        replaying_ = false;
        return;
    }
    injecting_ = true;
    for (const auto& entry : replay_.EntriesOf(logged)) Push(entry.event);
    injecting_ = false;
}

// Recording notes the time actually returned, so recording during a replay writes the replay's
// times, not the measured ones.
float InputSystem::FrameTime(float measured) {
    float dt = measured;
    if (replaying_) dt = replay_.FrameTimeAt(frame_ - replayFrom_);
    if (recording_) log_.AddFrameTime(frame_ - recordFrom_, dt);
    return dt;
}

// Maps SDL's finger id to a pointer number from 1 up. A slot's id counts only while the slot is
// held, and it becomes held in Push, not here.
int InputSystem::FingerSlot(int64_t fingerId, bool create) {
    for (int slot = 1; slot < kMaxPointers; ++slot)
        if (held_[slot] && fingerIds_[slot] == fingerId) return slot;
    if (!create) return -1;
    for (int slot = 1; slot < kMaxPointers; ++slot) {
        if (!held_[slot]) {
            fingerIds_[slot] = fingerId;
            return slot;
        }
    }
    return -1;  // more fingers than we track: the extra ones are ignored
}

bool InputSystem::HandleSdlEvent(const SDL_Event& e) {
    const auto pointer = [&](InputKind kind, int id, float x, float y) {
        Push({kind, id, x * pixelsPerPoint_, y * pixelsPerPoint_});
        return true;
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; SDL's mouse copies of them would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            return pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputKind::PointerDown : InputKind::PointerUp, 0,
                           static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        case SDL_MOUSEMOTION:
            // Motion without the left button down is dropped, so hovering never becomes a pointer
            // move.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !held_[0]) return false;
            return pointer(InputKind::PointerMove, 0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger going down may claim a slot; motion or release of an untracked finger
            // gets -1 and is ignored.
            const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) return false;
            const InputKind kind = e.type == SDL_FINGERDOWN ? InputKind::PointerDown
                                   : e.type == SDL_FINGERUP ? InputKind::PointerUp
                                                            : InputKind::PointerMove;
            // Finger positions are fractions of the window. At width 1280 and 2 pixels per point,
            // x 0.5 becomes 640 points, then 1280 pixels.
            return pointer(kind, slot, e.tfinger.x * width_, e.tfinger.y * height_);
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = e.key.keysym.sym;
            const bool down = e.type == SDL_KEYDOWN;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                if (down && !e.key.repeat) Push({InputKind::BackKey, 0, 0, 0});
                return true;
            }
            if (key == SDLK_p || key == SDLK_PAUSE) {
                if (down && !e.key.repeat) Push({InputKind::PauseKey, 0, 0, 0});
                return true;
            }
            if (key == SDLK_g) {
                if (down && !e.key.repeat) Push({InputKind::OverlayKey, 0, 0, 0});
                return true;
            }
            if (key == SDLK_SPACE) {
                if (!e.key.repeat) Push({down ? InputKind::HoldDown : InputKind::HoldUp, 0, 0, 0});
                return true;
            }
            return false;
        }
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has focus never reach us.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Comes first so that the cancels stand before FocusLost in the frame's events and
                // in the log.
                ReleaseAll();
                Push({InputKind::FocusLost, 0, 0, 0});
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                Push({InputKind::FocusGained, 0, 0, 0});
            }
            return false;
        default:
            return false;
    }
}

void InputSystem::Push(const InputEvent& event) {
    if (replaying_ && !injecting_) return;
    const int id = event.pointer;
    const bool validPointer = id >= 0 && id < kMaxPointers;
    const Vector2 at{event.x, event.y};
    switch (event.kind) {
        case InputKind::PointerDown:
            // A second down for a held pointer is dropped, which keeps heldCount_ equal to the
            // number of set flags in held_.
            if (!validPointer || held_[id]) return;
            held_[id] = true;
            ++heldCount_;
            if (!downThisFrame_) downPosition_ = at;
            downThisFrame_ = true;
            position_ = at;
            break;
        case InputKind::PointerMove:
            if (!validPointer || !held_[id]) return;
            position_ = at;
            break;
        case InputKind::PointerUp:
        case InputKind::PointerCancel:
            if (!validPointer || !held_[id]) return;
            held_[id] = false;
            --heldCount_;
            upThisFrame_ = true;
            position_ = at;
            break;
        case InputKind::BackKey:
            backThisFrame_ = true;
            break;
        case InputKind::PauseKey:
            pauseThisFrame_ = true;
            break;
        case InputKind::OverlayKey:
            overlayThisFrame_ = true;
            break;
        case InputKind::FocusLost:
            focusLostThisFrame_ = true;
            break;
        case InputKind::FocusGained:
            focusGainedThisFrame_ = true;
            break;
        case InputKind::HoldDown:
            if (hold_) return;
            hold_ = holdDownThisFrame_ = true;
            break;
        case InputKind::HoldUp:
            if (!hold_) return;
            hold_ = false;
            holdUpThisFrame_ = true;
            break;
    }
    events_.push_back(event);
    // An input pushed after StartRecording but before the next BeginFrame gets frame -1, which the
    // log refuses.
    if (recording_) log_.Add(frame_ - recordFrom_, event);
}

bool InputSystem::IsPointerDown(int pointer) const {
    return pointer >= 0 && pointer < kMaxPointers && held_[pointer];
}

void InputSystem::StartRecording(uint64_t seed, const std::vector<std::string>& settings) {
    log_.Clear();
    log_.SetSeed(seed);
    for (const std::string& s : settings) log_.AddSetting(s);
    recordFrom_ = frame_ + 1;
    recording_ = true;
}

void InputSystem::StartReplay(InputLog log) {
    replay_ = std::move(log);
    replayFrom_ = frame_ + 1;
    // An empty log starts no replay, so live input keeps working.
    replaying_ = replay_.frames() > 0;
}

// Goes through Push so the releases are latched and logged like other input. Only one position is
// kept for all pointers, so each cancel carries that one.
void InputSystem::ReleaseAll() {
    for (int id = 0; id < kMaxPointers; ++id)
        if (held_[id]) Push({InputKind::PointerCancel, id, position_.x, position_.y});
    if (hold_) Push({InputKind::HoldUp, 0, 0, 0});
}

}  // namespace engine
