/*
 * Provides the base for tests that need pointer input: an event system on the fixture's canvas,
 * helpers that place images and send pointer events, and a component that logs what it hears.
 * Helpers take canvas points with y up, turn them into pixels with y down and submit them; the
 * following step delivers them to the handlers.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "UiFixture.h"

namespace ui_test {

// Writes every pointer event it hears as "<object>:<event>".
class EventLog : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    // The log is borrowed, not owned, and must outlive this component.
    explicit EventLog(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }

private:
    void Add(const char* what) { log_->push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>* log_;
};

// A 1280x720 canvas with an event system; pointer helpers take canvas points (y up) and
// step one frame so the event system handles them.
class EventTest : public UiTest {
protected:
    EventTest() { events = &engine.CreateGameObject("EventSystem").AddComponent<EventSystem>(); }

    // Anchors and pivot are at the lower left, so x and y give the box's lower-left corner
    // measured from that of its parent.
    Image& Box(const char* name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        RectTransform& rt = Rect(name, {0, 0}, {0, 0}, {0, 0}, {w, h}, {x, y}, parent);
        return rt.gameObject().AddComponent<Image>();
    }

    void Send(PointerPhase phase, Vector2 at, int pointer = 1) {
        // The flip relies on a 720 high screen at scale 1: canvas y 150 becomes pixel y 570.
        events->Submit({phase, pointer, {at.x, 720 - at.y}});
        Step();
    }
    void Down(Vector2 at, int pointer = 1) { Send(PointerPhase::Down, at, pointer); }
    void MoveTo(Vector2 at, int pointer = 1) { Send(PointerPhase::Move, at, pointer); }
    void Up(Vector2 at, int pointer = 1) { Send(PointerPhase::Up, at, pointer); }
    void Tap(Vector2 at, int pointer = 1) {
        Down(at, pointer);
        Up(at, pointer);
    }

    // Asks the event system directly, without submitting an event or stepping a frame.
    GameObject* HitAt(Vector2 at) { return events->Raycast({at.x, 720 - at.y}).object; }

    EventSystem* events = nullptr;
};

}  // namespace ui_test
