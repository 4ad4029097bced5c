/*
 * Drives the frame and runs the life cycle of objects and components. A step updates time, then
 * runs jobs, pending starts, fixed steps, Update, routines, tweens, LateUpdate, drawing and
 * end-of-frame routines, in that order. While a walk is open, requests to activate or destroy wait
 * in a queue, so hooks can change the tree without breaking the loop that called them. Destroyed
 * objects and components move to graveyards and are freed after the queue drains, which keeps the
 * raw pointers in queued operations valid.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig config)
    : config_(config),
      device_(std::make_unique<DesktopDevice>(logger_, config.userDataFolder, config.dataFolderName)),
      random_(config.seed),
      routines_(time_),
      tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<PhysicsWorld>(*this)) {
    time_.fixedDeltaTime_ = config.fixedDeltaTime;
    // Engines can nest: the newest becomes current, and its destructor hands the role back to the
    // one remembered here.
    previous_ = current_;
    current_ = this;
    for (auto& list : lists_) list.reserve(1024);
    ops_.reserve(256);
    applying_.reserve(256);
    pendingStart_.reserve(256);
}

Engine::~Engine() {
    shuttingDown_ = true;
    {
        // DestroyNow takes each root out of the list, so the loop also reaches roots that an
        // OnDestroy hook adds.
        WalkScope scope(*this);
        while (!roots_.empty()) DestroyNow(*roots_.back());
    }
    graveyard_.clear();
    componentGraveyard_.clear();
    // Saved after all hooks and destructors have run, so that preferences they write still reach
    // the file.
    if (prefs_) prefs_->Save();
    if (current_ == this) current_ = previous_;
}

Engine* Engine::Current() { return current_; }

void Engine::SetDevice(std::unique_ptr<Device> device) {
    if (device) device_ = std::move(device);
}

PlayerPrefs& Engine::prefs() {
    // The path is fixed on first use; a device set later does not move the file.
    if (!prefs_) prefs_ = std::make_unique<PlayerPrefs>(device_->UserDataFolder() / "prefs.json", logger_);
    return *prefs_;
}

// --- Frame ---------------------------------------------------------------------------------

void Engine::Step(float frameTime) {
    // The cap applies before the time scale. With a maximum of 0.1, a hitch of 0.5 s counts as
    // 0.1, and at scale 0.5 deltaTime is 0.05.
    const float unscaled = std::clamp(frameTime, 0.0f, time_.maximumDeltaTime_);
    time_.unscaledDeltaTime_ = unscaled;
    time_.deltaTime_ = unscaled * time_.timeScale_;
    time_.unscaledTime_ += unscaled;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;

    {
        // Jobs run before the pending starts, so components they bring to life get Start and
        // Update in this same frame.
        WalkScope scope(*this);
        jobs_.RunAll();
    }
    RunPendingStarts();

    const double fixed = time_.fixedDeltaTime_;
    time_.fixedAccumulator_ += time_.deltaTime_;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the accumulator a hair short. With
    // a fixed step of 0.02 and a frame of 0.05, two steps run and 0.01 stays for the next frame.
    while (time_.fixedAccumulator_ + 1e-9 >= fixed && steps < config_.maxFixedStepsPerFrame) {
        time_.fixedAccumulator_ -= fixed;
        time_.fixedTime_ += fixed;
        time_.inFixedStep_ = true;
        {
            // This scope closes before FixedUpdate, so changes asked for during the physics step
            // are applied by then.
            WalkScope scope(*this);
            physics_->Step(time_.fixedDeltaTime_);
        }
        Walk(kFixedList);
        time_.inFixedStep_ = false;
        ++steps;
    }
    // Past the cap the backlog is dropped rather than carried into a spiral of catch-up frames.
    if (time_.fixedAccumulator_ >= fixed) time_.fixedAccumulator_ = std::fmod(time_.fixedAccumulator_, fixed);
    // Passes how far time has moved into the next fixed step: 0.01 left of 0.02 gives 0.5. The
    // fixed step must be above zero, as it divides here.
    physics_->Interpolate(static_cast<float>(time_.fixedAccumulator_ / fixed));

    // Physics and FixedUpdate may have brought more components to life; they need Start before the
    // Update walk, which skips those not started.
    RunPendingStarts();
    Walk(kUpdateList);
    {
        WalkScope scope(*this);
        routines_.Step();
    }
    {
        WalkScope scope(*this);
        tweens_->Update(time_.deltaTime_, time_.unscaledDeltaTime_);
    }
    Walk(kLateList);
    if (draw_) draw_();
    {
        WalkScope scope(*this);
        routines_.StepEndOfFrame();
    }
    // Holes can be closed here because the step has no walk of its own open any more.
    CompactLists();
    // A save forces the file to disk; a dragged volume slider must not do that every frame.
    if (prefs_ && prefs_->IsDirty() && time_.unscaledTime_ - prefsSavedAt_ >= 1.0) {
        // The interval is measured in unscaled time, so saving goes on while the game is paused
        // with a time scale of 0.
        prefs_->SaveIfDirty();
        prefsSavedAt_ = time_.unscaledTime_;
    }
}

void Engine::Walk(ListKind kind) {
    WalkScope scope(*this);
    auto& list = lists_[kind];
    const size_t count = list.size();  // joined during the walk: next frame
    // Reads by index, since a hook can add components and make the vector reallocate. Removed ones
    // leave null behind rather than shifting the rest, so no component is skipped or run twice.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->started_) continue;
        switch (kind) {
            case kUpdateList: c->Update(); break;
            case kFixedList: c->FixedUpdate(); break;
            case kLateList: c->LateUpdate(); break;
        }
    }
}

void Engine::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    WalkScope scope(*this);
    // The size is read anew each round, so a component that goes live during another's Start is
    // started in this pass too.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_ || !c->live_) continue;
        // Set before the call, so that Start runs once in a component's life, even if it is
        // disabled and enabled later.
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

void Engine::CompactLists() {
    // Moving entries during a walk would make its index skip some, so the work waits for a later
    // call.
    if (!listsDirty_ || walkDepth_ > 0) return;
    listsDirty_ = false;
    for (int k = 0; k < 3; ++k) {
        auto& list = lists_[k];
        size_t out = 0;
        for (Component* c : list) {
            if (!c) continue;
            // Keeps the order and updates each stored index: in A, null, B, the index of B goes
            // from 2 to 1. Unregister relies on it to clear the right entry.
            c->listIndex_[k] = static_cast<int32_t>(out);
            list[out++] = c;
        }
        list.resize(out);
    }
}

void Engine::Register(Component& c) {
    for (int k = 0; k < 3; ++k) {
        // List k belongs to hook bit 1 << k, so the two numberings must stay in step. A component
        // with Update and LateUpdate has hooks 5 and joins lists 0 and 2.
        if (!(c.hooks_ & (1 << k))) continue;
        c.listIndex_[k] = static_cast<int32_t>(lists_[k].size());
        lists_[k].push_back(&c);
    }
}

void Engine::Unregister(Component& c) {
    for (int k = 0; k < 3; ++k) {
        if (c.listIndex_[k] < 0) continue;
        // Leaves a hole instead of erasing, as a walk may be reading this list; CompactLists
        // closes it later.
        lists_[k][static_cast<size_t>(c.listIndex_[k])] = nullptr;
        c.listIndex_[k] = -1;
        listsDirty_ = true;
    }
}

// --- Deferred changes ----------------------------------------------------------------------

void Engine::Queue(Op op) {
    if (walkDepth_ > 0) {
        ops_.push_back(op);
        return;
    }
    // Even an immediate change runs as a walk, so changes that its hooks ask for wait until it is
    // done.
    WalkScope scope(*this);
    Apply(op);
}

void Engine::Flush() {
    while (!ops_.empty()) {
        // Swapping leaves ops_ free to collect what the hooks request meanwhile; the outer loop
        // takes those as the next round.
        applying_.swap(ops_);
        // Makes Queue store new requests instead of applying them in the middle of this one.
        ++walkDepth_;
        for (size_t i = 0; i < applying_.size(); ++i) Apply(applying_[i]);
        --walkDepth_;
        applying_.clear();
    }
    // Freed only after the last round, because a later operation may still point to something an
    // earlier one destroyed and has to read its destroyed_ flag.
    graveyard_.clear();
    componentGraveyard_.clear();
}

void Engine::Apply(const Op& op) {
    switch (op.kind) {
        case OpKind::SetActive: {
            if (op.object->destroyed_) return;
            const Transform* parent = op.object->transform_.parent();
            // Works from the flags as they are now, not as they were when queued. Switching off
            // and on again within one walk therefore ends with no change and no hooks called.
            RefreshHierarchy(*op.object, parent ? parent->gameObject().activeInHierarchy_ : true);
            return;
        }
        case OpKind::SetEnabled:
            if (!op.component->destroyed_) RefreshComponent(*op.component);
            return;
        case OpKind::DestroyObject: DestroyNow(*op.object); return;
        case OpKind::DestroyComponent: DestroyComponentNow(*op.component); return;
    }
}

// --- Activation ----------------------------------------------------------------------------

void Engine::RefreshHierarchy(GameObject& g, bool parentActive) {
    const bool now = parentActive && g.activeSelf_ && !g.destroyed_;
    // An unchanged object ends the descent, which relies on its subtree being up to date already.
    // Code that builds trees must therefore mark them inactive before waking them.
    if (now == g.activeInHierarchy_) return;
    g.activeInHierarchy_ = now;
    // The object's own components change state before its children. Sizes are read each round, as
    // hooks may add to either list.
    for (size_t i = 0; i < g.components_.size(); ++i) RefreshComponent(*g.components_[i]);
    auto& children = g.transform_.children_;
    for (size_t i = 0; i < children.size(); ++i)
        RefreshHierarchy(children[i]->gameObject(), g.activeInHierarchy_);
}

void Engine::RefreshComponent(Component& c) {
    const bool should = c.gameObject_->activeInHierarchy_ && c.enabled_ && !c.destroyed_;
    if (should && !c.live_)
        GoLive(c);
    else if (!should && c.live_)
        GoDead(c);
}

void Engine::GoLive(Component& c) {
    if (c.live_ || c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have disabled the component, which sets the flag at once while the change
        // itself is queued. It then stays awoken but not live, and OnEnable waits for a later
        // activation.
        if (c.destroyed_ || !c.gameObject_->activeInHierarchy_ || !c.enabled_) return;
    }
    // Set before OnEnable, since StartRoutine refuses a component that is not live.
    c.live_ = true;
    Register(c);
    if (!c.started_) pendingStart_.push_back(&c);
    c.OnEnable();
}

void Engine::GoDead(Component& c) {
    if (!c.live_) return;
    // Cleared before OnDisable, so a routine started from that hook is refused rather than left
    // running.
    c.live_ = false;
    Unregister(c);
    // Nulled rather than erased, as RunPendingStarts may be going through this list by index.
    if (!c.started_) std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
    routines_.StopAll(&c);
    c.OnDisable();
}

void Engine::OnComponentAttached(Component& c) {
    // While a tree is being copied or built, its components stay asleep; the caller wakes them
    // together at the end.
    if (suspendActivation_ > 0) return;
    if (!c.gameObject_->activeInHierarchy_ || !c.enabled_) return;
    WalkScope scope(*this);
    GoLive(c);
}

// --- Creation ------------------------------------------------------------------------------

GameObject& Engine::CreateGameObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& g = *owned;
    g.id_ = nextObjectId_++;
    // Remembers the object's place in objects_, so that ReleaseObject can remove it without a
    // search.
    g.index_ = static_cast<int32_t>(objects_.size());
    objects_.push_back(std::move(owned));
    // A destroyed parent is ignored and the new object becomes a root.
    if (parent && !parent->destroyed_) {
        g.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&g.transform_);
        g.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(&g);
        g.activeInHierarchy_ = true;
    }
    return g;
}

GameObject& Engine::CloneTree(const GameObject& original, GameObject* parent, CloneMap& map) {
    GameObject& copy = CreateGameObject(original.name_, parent);
    map.Add(&original, &copy);
    copy.activeSelf_ = original.activeSelf_;
    copy.activeInHierarchy_ = false;  // activated once the whole copy exists
    copy.layer_ = original.layer_;
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localEuler_ = original.transform_.localEuler_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    for (size_t i = 0; i < original.components_.size(); ++i) {
        const Component& c = *original.components_[i];
        if (c.destroyed_) continue;
        // cloneFunctions_ runs parallel to components_: entry i copies component i.
        if (auto clone = original.cloneFunctions_[i]) {
            map.Add(&c, &clone(c, copy));
        } else {
            logger_.Error("Instantiate: a component of '", original.name_, "' cannot be copied and was left out");
        }
    }
    for (const Transform* child : original.transform_.children_)
        CloneTree(child->gameObject(), &copy, map);
    return copy;
}

namespace {

// Runs over the finished copy, when the map holds every pair, so references between any two parts
// of the tree can be resolved.
void NotifyCloned(GameObject& g, const CloneMap& map) {
    for (const auto& c : g.components()) c->OnCloned(map);
    for (Transform* child : g.transform().children()) NotifyCloned(child->gameObject(), map);
}

}  // namespace

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    // A counter rather than a flag, so that nested copies and builds do not end the suspension
    // early.
    ++suspendActivation_;
    GameObject& copy = CloneTree(original, parent, map);
    --suspendActivation_;
    // References are re-pointed before the tree wakes, so Awake and OnEnable already see the
    // copies.
    NotifyCloned(copy, map);
    WalkScope scope(*this);
    RefreshHierarchy(copy, parent ? parent->activeInHierarchy_ : true);
    return copy;
}

// Clears the flags without calling OnDisable, as nothing in the tree went live while activation
// was suspended. Without this, RefreshHierarchy would see no change and wake nothing.
void Engine::MarkAsleep(GameObject& root) {
    root.activeInHierarchy_ = false;
    for (Transform* child : root.transform_.children_) MarkAsleep(child->gameObject());
}

GameObject& Engine::BuildTree(const std::function<GameObject&()>& build) {
    // Inside a walk SetActive only records the flag, so the builder's flags are all in place
    // when the tree wakes below; the queued changes find nothing left to do.
    WalkScope scope(*this);
    ++suspendActivation_;
    GameObject* root = nullptr;
    try {
        root = &build();
    } catch (...) {
        // The count must go down on failure too, or components attached later would never wake.
        --suspendActivation_;
        throw;
    }
    --suspendActivation_;
    MarkAsleep(*root);
    const Transform* parent = root->transform_.parent_;
    RefreshHierarchy(*root, parent ? parent->gameObject().activeInHierarchy_ : true);
    return *root;
}

// --- Destruction ---------------------------------------------------------------------------

void Engine::Destroy(GameObject& g) {
    if (g.destroyRequested_) return;
    // Set at once, while the destruction may wait: repeated requests are dropped, and lookup by
    // plain name no longer returns the object.
    g.destroyRequested_ = true;
    Queue({OpKind::DestroyObject, &g, nullptr});
}

void Engine::Destroy(Component& c) {
    if (c.destroyed_) return;
    Queue({OpKind::DestroyComponent, c.gameObject_, &c});
}

void Engine::DestroyNow(GameObject& g) {
    if (g.destroyed_) return;
    g.destroyed_ = true;
    g.destroyRequested_ = true;
    g.activeInHierarchy_ = false;
    // All of the object's own components are disabled before any child is destroyed. Their
    // OnDestroy follows after the children's, so a parent outlives its subtree.
    for (size_t i = 0; i < g.components_.size(); ++i) GoDead(*g.components_[i]);
    auto& children = g.transform_.children_;
    while (!children.empty()) DestroyNow(children.back()->gameObject());
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component& c = *g.components_[i];
        if (c.destroyed_) continue;
        c.destroyed_ = true;
        // A component that never had Awake gets no OnDestroy either.
        if (c.awoken_) c.OnDestroy();
    }
    tweens_->OnObjectDestroyed(g);
    if (g.transform_.parent_) {
        g.transform_.DetachFromParent();
    } else {
        roots_.erase(std::find(roots_.begin(), roots_.end(), &g));
    }
    // Comes last, as it gives up the slot in objects_; the memory itself stays until the graveyard
    // is cleared.
    ReleaseObject(g);
}

void Engine::ReleaseObject(GameObject& g) {
    const auto index = static_cast<size_t>(g.index_);
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Fills the gap with the last object: removing index 1 of five moves the one at 4 to 1 and
    // corrects its index_. For the last object itself this must be skipped, as its pointer has
    // already been moved out. The order of objects_ is thus not the order of creation.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->index_ = static_cast<int32_t>(index);
    }
    objects_.pop_back();
    g.index_ = -1;
    graveyard_.push_back(std::move(owned));
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    GoDead(c);
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
    GameObject& g = *c.gameObject_;
    for (size_t i = 0; i < g.components_.size(); ++i) {
        if (g.components_[i].get() != &c) continue;
        // Kept in the graveyard because one of its own methods may still be running, or queued
        // operations may point to it.
        componentGraveyard_.push_back(std::move(g.components_[i]));
        g.components_.erase(g.components_.begin() + static_cast<std::ptrdiff_t>(i));
        // Erased together with the component, to keep both lists parallel for CloneTree.
        g.cloneFunctions_.erase(g.cloneFunctions_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
}

// --- Scenes and lookup ---------------------------------------------------------------------

void Engine::DontDestroyOnLoad(GameObject& g) {
    // Marks the topmost ancestor, since LoadScene checks roots alone; the whole tree around the
    // object is kept with it.
    Transform* t = &g.transform_;
    while (t->parent_) t = t->parent_;
    t->gameObject().persistent_ = true;
}

void Engine::LoadScene(std::string name) {
    // Holds the destruction back until the loop over roots_ has finished; otherwise the list would
    // shrink under its index.
    WalkScope scope(*this);
    // A copy, so a listener may remove itself.
    const auto listeners = sceneUnloadingListeners_;
    // Listeners get the name of the scene being left, so this must precede the new name. One
    // removed by another listener is still called in this round.
    for (const auto& [id, listener] : listeners) listener(sceneName_);
    sceneName_ = std::move(name);
    // Roots that the listeners create are destroyed as well, unless marked persistent. Those
    // created after this call, even in the same walk, stay.
    for (size_t i = 0; i < roots_.size(); ++i)
        if (!roots_[i]->persistent_) Destroy(*roots_[i]);
}

int Engine::AddSceneUnloadingListener(SceneUnloadingListener listener) {
    sceneUnloadingListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Engine::RemoveSceneUnloadingListener(int id) {
    std::erase_if(sceneUnloadingListeners_, [id](const auto& entry) { return entry.first == id; });
}

// Must be called after parent_ has changed, since it reads the new state. It keeps roots_ equal to
// the objects without a parent, and the queued change then takes activity from the new parent.
void Engine::OnParentChanged(GameObject& g, bool wasRoot) {
    const bool isRoot = g.transform_.parent_ == nullptr;
    if (wasRoot && !isRoot) roots_.erase(std::find(roots_.begin(), roots_.end(), &g));
    if (!wasRoot && isRoot) roots_.push_back(&g);
    Queue({OpKind::SetActive, &g, nullptr});
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        // With several active objects of one name, the result depends on the order of objects_,
        // which changes as objects are released.
        for (const auto& o : objects_)
            if (o->activeInHierarchy_ && !o->destroyRequested_ && o->name_ == nameOrPath) return o.get();
        return nullptr;
    }
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name_ != rootName) continue;
        // For "Canvas/Panel/Title" this looks for "Panel/Title" below each root named Canvas,
        // going on to the next such root if it is absent or inactive.
        if (Transform* t = root->transform_.Find(nameOrPath.substr(slash + 1));
            t && t->gameObject().activeInHierarchy_)
            return &t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
