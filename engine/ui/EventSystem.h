#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

class GameObject;

// Routes pointers to the UI. Inputs are queued (Submit) and handled in this component's
// Update, inside the engine's walk, so a handler that destroys or hides objects (a popup
// closing itself on click) takes effect after the event is done with them. An object that
// left the UI (destroyed, inactive, moved out of every canvas) is dropped from a pointer's
// state without being called again.
class EventSystem : public Component {
public:
    static constexpr int kMaxPointers = 11;  // the mouse and ten fingers

    EventSystem();
    // A copy starts with no pointers of its own.
    EventSystem(const EventSystem& other);

    // Queued for this component's next Update; dropped while it is off.
    void Submit(const UiPointerInput& input);
    // Screen pixels a pressed pointer moves before a drag starts.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // The topmost graphic at a screen point, as a press there would find it.
    UiHit Raycast(Vector2 screenPoint) { return raycaster_.Raycast(screenPoint); }
    // The state of a pointer (null for an id out of range).
    const PointerEventData* pointer(int32_t pointerId) const;
    bool IsPointerOverUi(int32_t pointerId = 0) const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Process(const UiPointerInput& input);
    void Move(PointerEventData& p, Vector2 position, const UiHit& hit);
    void Press(PointerEventData& p, const UiHit& hit);
    void Release(PointerEventData& p, const UiHit& hit, bool cancelled);
    void SetEnter(PointerEventData& p, GameObject* enter);
    void Forget(PointerEventData& p);
    UiHit HitAndCheck(PointerEventData& p, Vector2 position);
    Vector2 ToWorld(Vector2 screen, const Canvas* canvas) const;

    UiRaycaster raycaster_;
    std::vector<UiPointerInput> queue_;
    std::vector<UiPointerInput> processing_;
    std::array<PointerEventData, kMaxPointers> pointers_{};
    // The ids of the objects a pointer holds, to tell a destroyed object from a new one at
    // the same address.
    struct Held {
        uint32_t enter = 0, press = 0, rawPress = 0, drag = 0;
    };
    std::array<Held, kMaxPointers> held_{};
    float dragThreshold_ = 10;
};

}  // namespace engine
