#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputLog.h"

union SDL_Event;

namespace engine {

// Mouse and touch as one pointer stream, the back key and the hold control. Presses are
// latched for the frame they happen in, so a tap that goes down and up between two frames
// still reads as both down and up. A frame calls BeginFrame, then hands over the SDL events
// it polled; everything read afterwards describes that frame.
class InputSystem {
public:
    static constexpr int kMaxPointers = 11;  // the mouse and ten fingers

    InputSystem();

    // Clears the last frame's latches and starts frame number `frame`; a replay injects that
    // frame's logged inputs here.
    void BeginFrame(int64_t frame);
    void BeginFrame() { BeginFrame(frame_ + 1); }

    // Window size in points (for normalised finger positions) and drawable pixels per point.
    void SetWindowSize(int width, int height, float pixelsPerPoint = 1.0f);
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    // True when the event was input; ignored while a replay runs.
    bool HandleSdlEvent(const SDL_Event& event);
    // The event as it arrives from any source; it is logged when recording.
    void Push(const InputEvent& event);

    // Pointers.
    bool GetPointerDown() const { return downThisFrame_; }  // any pointer went down this frame
    bool GetPointerUp() const { return upThisFrame_; }
    bool GetPointer() const { return heldCount_ > 0; }      // any pointer is down now
    bool IsPointerDown(int pointer) const;
    // The last known position of the pointer that acted last.
    Vector2 pointerPosition() const { return position_; }
    // Where this frame's first press went down.
    Vector2 pointerDownPosition() const { return downPosition_; }
    // This frame's inputs in order, pointer and key alike.
    std::span<const InputEvent> events() const { return events_; }

    // Back key (Escape, Android back).
    bool GetBackDown() const { return backThisFrame_; }
    // The pause key (P or Pause on a desktop).
    bool GetPauseDown() const { return pauseThisFrame_; }
    // The overlay key (G on a desktop): the authoring overlays shown or hidden.
    bool GetOverlayDown() const { return overlayThisFrame_; }
    // The window lost the focus this frame (a running game pauses).
    bool GetFocusLost() const { return focusLostThisFrame_; }
    bool GetFocusGained() const { return focusGainedThisFrame_; }
    // The in-run control (Space).
    bool GetHold() const { return hold_; }
    bool GetHoldDown() const { return holdDownThisFrame_; }
    bool GetHoldUp() const { return holdUpThisFrame_; }

    int64_t frame() const { return frame_; }

    // Recording keeps every pushed input and every frame's time, by frame from the next
    // BeginFrame on, with the seed and settings the program gives.
    void StartRecording(uint64_t seed = 1, const std::vector<std::string>& settings = {});
    void StopRecording() { recording_ = false; }
    bool recording() const { return recording_; }
    const InputLog& recordedLog() const { return log_; }
    // Replays log from the next BeginFrame on, for as many frames as it covers; live input is
    // ignored until then.
    void StartReplay(InputLog log);
    void StopReplay() { replaying_ = false; }
    bool replaying() const { return replaying_; }

    // The time the current frame steps, given the one the loop measured: a replay's own, and
    // written down when recording. The loop calls it once a frame.
    float FrameTime(float measured);

    // Forget every held pointer and key (the app lost focus); the pointers are cancelled, so
    // a button under one is not clicked by a release that never came.
    void ReleaseAll();

private:
    int FingerSlot(int64_t fingerId, bool create);
    void Apply(const InputEvent& event);

    int64_t frame_ = 0;
    float width_ = 1280, height_ = 720, pixelsPerPoint_ = 1;

    std::array<bool, kMaxPointers> held_{};
    std::array<int64_t, kMaxPointers> fingerIds_{};
    int heldCount_ = 0;
    Vector2 position_, downPosition_;
    bool downThisFrame_ = false, upThisFrame_ = false, backThisFrame_ = false, pauseThisFrame_ = false,
         focusLostThisFrame_ = false,
         focusGainedThisFrame_ = false;
    bool overlayThisFrame_ = false;
    bool hold_ = false, holdDownThisFrame_ = false, holdUpThisFrame_ = false;
    std::vector<InputEvent> events_;

    bool recording_ = false;
    bool replaying_ = false;
    bool injecting_ = false;
    InputLog log_;
    InputLog replay_;
    int64_t recordFrom_ = 0, replayFrom_ = 0;
};

}  // namespace engine
