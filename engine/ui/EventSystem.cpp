/*
 * Turns queued pointer inputs into handler calls on UI objects. Update takes the queue and Process
 * handles each input in turn: a raycast finds the object under the pointer and drops held objects
 * that are gone, then Move, Press and Release update the pointer's state and call the handlers.
 * pointers_ and held_ share the pointer id as index, and an object pointer and its id in held_
 * must be written together. Move has to run before Press or Release, because both work from the
 * position and hover it sets.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

// One bit for each object a pointer can hold, set while the raycast walk still meets that object.
enum SeenBit : uint8_t { kSeenEnter = 1, kSeenPress = 2, kSeenRawPress = 4, kSeenDrag = 8 };

bool Live(const Component& c) { return c.isActiveAndEnabled(); }

// The first object from start upwards with a live component of interface H.
template <class H>
GameObject* FindHandler(GameObject* start) {
    // The nearest object wins, so a press on a label inside a button reaches the button if the
    // label has no live handler of its own.
    for (GameObject* go = start; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : go->components())
            if (Live(*c) && dynamic_cast<H*>(c.get())) return go;
    }
    return nullptr;
}

// Calls call on every live component of target with interface H; true when there was one.
template <class H, class Call>
bool Execute(GameObject* target, Call call) {
    if (!target) return false;
    bool any = false;
    const auto& components = target->components();
    // By index: a handler may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!Live(*c)) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            call(*h);
            any = true;
        }
    }
    return any;
}

// A null on either side counts as unrelated, so SetEnter's walks run up to the root when the
// pointer comes from nothing or leaves for nothing.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* of) {
    return ancestor && of && of->transform().IsChildOf(ancestor->transform());
}

GameObject* ParentOf(GameObject* go) {
    Transform* p = go->transform().parent();
    return p ? &p->gameObject() : nullptr;
}

// 0 stands for no object, the same value a fresh Held has.
uint32_t IdOf(const GameObject* go) { return go ? go->id() : 0; }

}  // namespace

EventSystem::EventSystem() {
    queue_.reserve(32);
    processing_.reserve(32);
    for (size_t i = 0; i < pointers_.size(); ++i) pointers_[i].pointerId = static_cast<int32_t>(i);
}

// Delegates to the default constructor for the buffers and pointer ids, then takes over only the
// settings.
EventSystem::EventSystem(const EventSystem& other) : EventSystem() {
    dragThreshold_ = other.dragThreshold_;
    SetEnabled(other.enabled());
}

void EventSystem::Awake() { raycaster_.SetEngine(engine()); }

void EventSystem::Submit(const UiPointerInput& input) {
    // Turned off, it hears nothing: a release it missed must not arrive later as a new one.
    if (isActiveAndEnabled()) queue_.push_back(input);
}

const PointerEventData* EventSystem::pointer(int32_t pointerId) const {
    if (pointerId < 0 || pointerId >= kMaxPointers) return nullptr;
    return &pointers_[static_cast<size_t>(pointerId)];
}

bool EventSystem::IsPointerOverUi(int32_t pointerId) const {
    const PointerEventData* p = pointer(pointerId);
    return p && p->hit;
}

void EventSystem::Update() {
    // Inputs a handler submits wait for the next frame.
    processing_.swap(queue_);
    for (const UiPointerInput& input : processing_) Process(input);
    if (processing_.empty()) {
        // A quiet frame still finds out which held objects left the UI, so an object hidden
        // and shown again while a pointer rests is not pressed any more.
        for (PointerEventData& p : pointers_)
            if (p.pointerEnter || p.pointerPress || p.pointerDrag) HitAndCheck(p, p.position);
    }
    // Clearing keeps the capacity, and the next swap hands this empty buffer to queue_, so the two
    // vectors take turns without allocating once they are large enough.
    processing_.clear();
}

// Held objects are dropped without an up, exit or end-drag call.
void EventSystem::OnDisable() {
    for (PointerEventData& p : pointers_) Forget(p);
    queue_.clear();
}

// The id must survive the reset, because it is the index into held_.
void EventSystem::Forget(PointerEventData& p) {
    const int32_t id = p.pointerId;
    p = PointerEventData{};
    p.pointerId = id;
    held_[static_cast<size_t>(id)] = Held{};
}

// Without a canvas under the pointer, the engine's screen height does the same y flip, so world
// positions still exist off the UI.
Vector2 EventSystem::ToWorld(Vector2 screen, const Canvas* canvas) const {
    if (canvas) return canvas->ScreenToWorld(screen);
    return {screen.x, static_cast<float>(engine().screen().height) - screen.y};
}

// One walk serves both purposes: it finds the topmost hit and tells which held objects are still
// in the UI. Held pointers are only compared by address until they are confirmed, never
// dereferenced, since their objects may be destroyed.
UiHit EventSystem::HitAndCheck(PointerEventData& p, Vector2 position) {
    // Marks which of the objects the pointer holds the walk still finds.
    struct Check : UiVisitor {
        const PointerEventData& p;
        const Held& held;
        uint8_t seen = 0;
        Check(const PointerEventData& data, const Held& h) : p(data), held(h) {}
        void Visit(GameObject& go) override {
            // The address is compared first, then the id of the visited object, which is known to
            // exist; a new object at a reused address fails on the id.
            if (&go == p.pointerEnter && go.id() == held.enter) seen |= kSeenEnter;
            if (&go == p.pointerPress && go.id() == held.press) seen |= kSeenPress;
            if (&go == p.rawPointerPress && go.id() == held.rawPress) seen |= kSeenRawPress;
            if (&go == p.pointerDrag && go.id() == held.drag) seen |= kSeenDrag;
        }
    };
    Check check(p, held_[static_cast<size_t>(p.pointerId)]);
    const UiHit hit = raycaster_.Raycast(position, &check);
    const uint8_t seen = check.seen;
    if (!(seen & kSeenEnter)) p.pointerEnter = nullptr;
    if (!(seen & kSeenPress)) p.pointerPress = nullptr;
    if (!(seen & kSeenRawPress)) p.rawPointerPress = nullptr;
    // Losing the dragged object also ends the drag, so Release sends no end-drag for it. pressed
    // stays set until the pointer goes up.
    if (!(seen & kSeenDrag)) {
        p.pointerDrag = nullptr;
        p.dragging = false;
    }
    p.hit = hit.object;
    p.hitCanvas = hit.canvas;
    return hit;
}

void EventSystem::Process(const UiPointerInput& input) {
    if (input.pointerId < 0 || input.pointerId >= kMaxPointers) return;
    PointerEventData& p = pointers_[static_cast<size_t>(input.pointerId)];
    p.pointerId = input.pointerId;
    // Runs anew for each input, because the handlers of the previous one may have changed the
    // tree.
    const UiHit hit = HitAndCheck(p, input.position);
    switch (input.phase) {
        case PointerPhase::Down:
            if (p.pressed) Release(p, hit, true);  // a lost up: never leave a press hanging
            // Enter handlers thus run before the down handlers, and Press finds p.position already
            // at the new point.
            Move(p, input.position, hit);
            Press(p, hit);
            break;
        case PointerPhase::Move:
            Move(p, input.position, hit);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            // The last movement counts before the release: a press at (100, 100) lifted at (100,
            // 112) moves 12 pixels, so with the default threshold of 10 a drag begins and ends
            // within this one input.
            Move(p, input.position, hit);
            Release(p, hit, input.phase == PointerPhase::Cancel);
            // A finger that lifts is gone; the mouse stays where it is.
            if (p.pointerId != 0) SetEnter(p, nullptr);
            break;
    }
}

// Only objects on one side of the change are told. Moving between two siblings exits the first and
// enters the second, while their shared parent hears nothing.
void EventSystem::SetEnter(PointerEventData& p, GameObject* enter) {
    GameObject* old = p.pointerEnter;
    if (old == enter) return;
    for (GameObject* go = old; go && !IsAncestorOrSelf(go, enter); go = ParentOf(go))
        Execute<PointerExitHandler>(go, [&](PointerExitHandler& h) { h.OnPointerExit(p); });
    // Set between the two walks, so exit handlers still see the old object in the event data and
    // enter handlers see the new one.
    p.pointerEnter = enter;
    held_[static_cast<size_t>(p.pointerId)].enter = IdOf(enter);
    for (GameObject* go = enter; go && !IsAncestorOrSelf(go, old); go = ParentOf(go))
        Execute<PointerEnterHandler>(go, [&](PointerEnterHandler& h) { h.OnPointerEnter(p); });
}

void EventSystem::Move(PointerEventData& p, Vector2 position, const UiHit& hit) {
    const Canvas* canvas = hit.canvas;
    // Both deltas need the old positions, so they are taken before these are overwritten.
    p.delta = position - p.position;
    const Vector2 world = ToWorld(position, canvas);
    p.worldDelta = world - p.worldPosition;
    p.position = position;
    p.worldPosition = world;
    SetEnter(p, hit.object);
    if (!p.pressed) return;

    // The distance is measured from the press point, not from the last input: moves of 6 and then
    // 5 pixels in one direction add up to 11 and start a drag.
    if (p.pointerDrag && !p.dragging && (position - p.pressPosition).Magnitude() >= dragThreshold_) {
        // dragging is still false while OnBeginDrag runs. The same input then goes on to send the
        // first OnDrag below.
        Execute<BeginDragHandler>(p.pointerDrag, [&](BeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
        // The drag takes the pointer over: whatever took the press lets go and will not click.
        if (p.pointerPress && p.pointerPress != p.pointerDrag) {
            Execute<PointerUpHandler>(p.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(p); });
            p.eligibleForClick = false;
            p.pointerPress = nullptr;
            p.rawPointerPress = nullptr;
        }
    }
    if (p.dragging && p.pointerDrag)
        Execute<DragHandler>(p.pointerDrag, [&](DragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Press(PointerEventData& p, const UiHit& hit) {
    p.pressed = true;
    p.pressPosition = p.position;
    p.delta = {};
    p.worldDelta = {};
    p.dragging = false;
    p.eligibleForClick = true;

    // Press and drag targets are looked up separately, so a button inside a scrolling list can
    // take the press while the list takes the drag.
    GameObject* drag = FindHandler<DragHandler>(hit.object);
    if (drag)
        Execute<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(p);
        });
    GameObject* press = FindHandler<PointerDownHandler>(hit.object);
    if (press) Execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(p); });
    // Only when nothing takes a pointer down does a click handler become the press target; it then
    // gets its click without a down call.
    if (!press) press = FindHandler<PointerClickHandler>(hit.object);

    p.pointerPress = press;
    p.rawPointerPress = hit.object;
    p.pointerDrag = drag;
    Held& held = held_[static_cast<size_t>(p.pointerId)];
    // Recorded along with the pointers above; without the ids, the next HitAndCheck would drop
    // these objects.
    held.press = IdOf(press);
    held.rawPress = IdOf(hit.object);
    held.drag = IdOf(drag);
}

void EventSystem::Release(PointerEventData& p, const UiHit& hit, bool cancelled) {
    if (!p.pressed) return;
    GameObject* press = p.pointerPress;
    if (press) Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p); });
    // The object under the release must lead to the same click handler as the press. Sliding from
    // a button's icon to its label still clicks; letting go on another button does not.
    if (!cancelled && press && p.eligibleForClick && press == FindHandler<PointerClickHandler>(hit.object))
        Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(p); });
    // A cancelled drag also gets its end call, after the up and any click.
    if (p.dragging && p.pointerDrag)
        Execute<EndDragHandler>(p.pointerDrag, [&](EndDragHandler& h) { h.OnEndDrag(p); });
    p.pressed = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerDrag = nullptr;
    Held& held = held_[static_cast<size_t>(p.pointerId)];
    // The enter id is kept, because hovering outlasts the press.
    held.press = held.rawPress = held.drag = 0;
}

}  // namespace engine
