/*
 * Plays a controller's states on an object: Update passes the frame's time to Advance, which moves
 * the state's clock, applies the clip through ApplyPose, reports a finished one-shot state and
 * then tries one transition. Each change of state goes through EnterState. The values_ list runs
 * parallel to the controller's parameters, and applied_ remembers what this component has added to
 * the transform, so that it can be replaced or taken off. A state_ of -1 means nothing is playing;
 * ApplyPose, NormalizedTime and TryTransition index with it unchecked, so their callers must rule
 * that out first.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Scale curves multiply the pose and are divided out again, so they never reach 0.
float SafeScale(float v) {
    // The sign survives the clamp: 0 becomes 0.0001 and -0.00001 becomes -0.0001, so a mirrored
    // object stays mirrored.
    constexpr float kMin = 1e-4f;
    if (std::fabs(v) >= kMin) return v;
    return v < 0 ? -kMin : kMin;
}

const char* TypeText(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
    }
    return "parameter";
}

}  // namespace

// Members not listed take their defaults: no current state, no setter, no listeners and nothing
// applied to the transform. The values are sized for the controller but cleared; OnEnable enters
// the default state.
Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      values_(other.controller_ ? other.controller_->parameters.size() : 0),
      skin_(other.skin_),
      pendingSkin_(other.pendingSkin_),
      speed_(other.speed_),
      useUnscaledTime_(other.useUnscaledTime_) {}

void Animator::SetController(AnimatorControllerPtr controller) {
    // Has to come before the swap, while applied_ still says what the old clip added. Speed,
    // setter and listeners carry over to the new controller.
    ClearPose();
    controller_ = std::move(controller);
    state_ = -1;
    // Without this, the new controller's first sprite could be skipped for having the same clip,
    // frame and skin numbers as the old one's last.
    shownClip_ = shownFrame_ = shownSkin_ = -1;
    values_.assign(controller_ ? controller_->parameters.size() : 0, Value{});
    if (!controller_) return;
    skin_ = controller_->defaultSkin;
    if (!pendingSkin_.empty()) {
        const std::string wanted = std::move(pendingSkin_);
        pendingSkin_.clear();
        if (!SetSkin(wanted) && attached())
            engine().log().Error("Animator: ", controller_->path, " has no skin '", wanted, "'");
    }
    // A disabled animator only stores the controller here; OnEnable enters the default state
    // later.
    if (isActiveAndEnabled()) EnterState(controller_->defaultState, 0);
}

// --- Parameters ----------------------------------------------------------------------------

Animator::Value* Animator::Parameter(int32_t id, AnimatorParameterType type, const char* what) {
    const int index = controller_ ? controller_->FindParameter(id) : -1;
    // A parameter of another type counts as missing, so SetBool on a trigger's id changes nothing,
    // warns and returns false.
    if (index >= 0 && controller_->parameters[static_cast<size_t>(index)].type == type)
        return &values_[static_cast<size_t>(index)];
    if (attached())
        engine().log().Warning("Animator: ", what, " of '", gameObject().name(), "': no ", TypeText(type),
                               " parameter with id ", id);
    return nullptr;
}

// Unlike the lookup by id, this one is silent: the getters answer false or 0 for an unknown name
// or a wrong type.
const Animator::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(StringToHash(name)) : -1;
    if (index < 0 || controller_->parameters[static_cast<size_t>(index)].type != type) return nullptr;
    return &values_[static_cast<size_t>(index)];
}

void Animator::ResetParameters() { std::fill(values_.begin(), values_.end(), Value{}); }

bool Animator::SetTrigger(int32_t id) {
    Value* v = Parameter(id, AnimatorParameterType::Trigger, "SetTrigger");
    if (v) v->b = true;
    return v != nullptr;
}

bool Animator::ResetTrigger(int32_t id) {
    Value* v = Parameter(id, AnimatorParameterType::Trigger, "ResetTrigger");
    if (v) v->b = false;
    return v != nullptr;
}

bool Animator::SetBool(int32_t id, bool value) {
    Value* v = Parameter(id, AnimatorParameterType::Bool, "SetBool");
    if (v) v->b = value;
    return v != nullptr;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Parameter(name, AnimatorParameterType::Bool);
    return v && v->b;
}

bool Animator::SetFloat(int32_t id, float value) {
    Value* v = Parameter(id, AnimatorParameterType::Float, "SetFloat");
    if (v) v->f = value;
    return v != nullptr;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Parameter(name, AnimatorParameterType::Float);
    return v ? v->f : 0;
}

bool Animator::SetInteger(int32_t id, int value) {
    Value* v = Parameter(id, AnimatorParameterType::Int, "SetInteger");
    if (v) v->i = value;
    return v != nullptr;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Parameter(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}

// --- States --------------------------------------------------------------------------------

bool Animator::Play(int32_t stateHash, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(stateHash) : -1;
    if (index < 0) {
        if (attached()) engine().log().Warning("Animator: Play of '", gameObject().name(), "': no state with id ", stateHash);
        return false;
    }
    EnterState(index, normalizedTime);
    return true;
}

void Animator::EnterState(int state, float normalizedTime) {
    state_ = state;
    // Counts entries, not changes, so Advance also notices when a listener restarts the state that
    // was already playing.
    ++enterCount_;
    finishedSent_ = false;
    const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
    const float length = s.clip >= 0 ? controller_->clips[static_cast<size_t>(s.clip)].length : 0;
    // Entering a clip of 0.8 s at 0.5 starts it at 0.4 s. Negative values start at 0, as does a
    // state without a clip.
    stateTime_ = std::max(0.0f, normalizedTime) * length;
    ApplyPose();
}

float Animator::NormalizedTime() const {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    // A state without a clip counts as played to its end, so it meets exit times up to 1 at once
    // and is reported as finished on its first Advance.
    if (s.clip < 0) return 1;
    const float length = controller_->clips[static_cast<size_t>(s.clip)].length;
    // The state's clock is not wrapped for loops: a looping clip of 2 s reads 2.5 after 5 s.
    return length > 0 ? stateTime_ / length : 1;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    info.name = s.name;
    info.nameHash = s.hash;
    info.normalizedTime = NormalizedTime();
    if (s.clip >= 0) {
        const AnimationClip& clip = controller_->clips[static_cast<size_t>(s.clip)];
        info.length = clip.length;
        info.loop = clip.loop;
    }
    return info;
}

// --- Skins and output ----------------------------------------------------------------------

bool Animator::SetSkin(std::string_view name) {
    if (!controller_) {
        // True here means only that the name was kept. Whether the skin exists is found out in
        // SetController, which logs an error if it does not.
        pendingSkin_ = name;
        return true;
    }
    const int index = controller_->FindSkin(name);
    if (index < 0) return false;
    skin_ = index;
    if (state_ >= 0) ApplyPose();
    return true;
}

std::string_view Animator::skin() const {
    if (!controller_) return pendingSkin_;
    return controller_->skins[static_cast<size_t>(skin_)].name;
}

void Animator::SetSpriteSetter(std::function<void(const std::string&)> setter) {
    spriteSetter_ = std::move(setter);
    // Forgetting the shown frame makes ApplyPose hand the current sprite to the new setter at
    // once, instead of at the next frame change.
    shownFrame_ = -1;
    if (controller_ && state_ >= 0) ApplyPose();
}

void Animator::ApplyPose() {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    PoseOffset pose;
    if (s.clip >= 0) {
        const AnimationClip& clip = controller_->clips[static_cast<size_t>(s.clip)];
        const int frame = clip.FrameAt(stateTime_);
        // The clip and skin are compared too, since frame 0 of another clip or skin is another
        // sprite. A clip without frames gives -1 and leaves the last sprite showing.
        if (frame >= 0 && (frame != shownFrame_ || s.clip != shownClip_ || skin_ != shownSkin_)) {
            const std::string& path = controller_->SpritePath(skin_, s.clip, frame);
            if (spriteSetter_) {
                spriteSetter_(path);
            } else if (attached()) {
                // Found again at each new frame, a few times a second: the sprite may have been
                // destroyed, replaced or added since the last one.
                if (AnimationTarget* target = FindTarget()) target->SetAnimationSprite(path);
                else if (SpriteRenderer* renderer = FindSpriteRenderer()) renderer->SetSprite(path);
            }
            shownFrame_ = frame;
            shownClip_ = s.clip;
            shownSkin_ = skin_;
        }
        if (!clip.curves.empty()) pose = clip.PoseAt(stateTime_);
    }
    // Clamped before the comparison and before being stored, so the scales kept in applied_ can
    // always be divided out.
    pose.scaleX = SafeScale(pose.scaleX);
    pose.scaleY = SafeScale(pose.scaleY);
    if (pose == applied_ || !attached()) return;
    // Only the change since the last frame is applied, so movement made by others stays.
    Transform& t = transform();
    Vector3 p = t.localPosition();
    // If the offset goes from 2 to 3 while other code has moved the object to 12, it ends at 13.
    p.x += pose.x - applied_.x;
    p.y += pose.y - applied_.y;
    t.SetLocalPosition(p);
    Vector3 e = t.localEulerAngles();
    e.z += pose.rotation - applied_.rotation;
    t.SetLocalEulerAngles(e);
    Vector3 sc = t.localScale();
    // An own scale of 2 under a curve value of 1.5 stands at 3; when the curve gives 1.2, 3 / 1.5
    // * 1.2 = 2.4.
    sc.x = sc.x / applied_.scaleX * pose.scaleX;
    sc.y = sc.y / applied_.scaleY * pose.scaleY;
    t.SetLocalScale(sc);
    applied_ = pose;
}

void Animator::ClearPose() {
    if (applied_ == PoseOffset{} || !attached()) return;
    Transform& t = transform();
    Vector3 p = t.localPosition();
    t.SetLocalPosition({p.x - applied_.x, p.y - applied_.y, p.z});
    Vector3 e = t.localEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, e.z - applied_.rotation});
    Vector3 s = t.localScale();
    t.SetLocalScale({s.x / applied_.scaleX, s.y / applied_.scaleY, s.z});
    // Back to the neutral pose, so a second call does nothing and the next ApplyPose adds its full
    // offset.
    applied_ = PoseOffset{};
}

// --- Stepping ------------------------------------------------------------------------------

bool Animator::Holds(const AnimatorTransition& t) const {
    // Every condition must hold. An empty list holds too, which leaves the exit time as the only
    // gate.
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isInt = controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v.b; break;
            case ConditionMode::IfNot: ok = !v.b; break;
            case ConditionMode::Greater: ok = number > c.threshold; break;
            case ConditionMode::Less: ok = number < c.threshold; break;
            case ConditionMode::Equals: ok = number == c.threshold; break;
            case ConditionMode::NotEquals: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    const AnimatorTransition* taken = nullptr;
    for (const AnimatorTransition& t : controller_->anyState) {
        // Without this skip, an any-state transition whose bool stays true would re-enter its own
        // state each frame and keep the clip at its start.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (Holds(t)) {
            taken = &t;
            break;
        }
    }
    if (!taken) {
        const float normalized = NormalizedTime();
        for (const AnimatorTransition& t : controller_->states[static_cast<size_t>(state_)].transitions) {
            // A negative exit time means no waiting. With 0.9 on a clip of 0.5 s the way opens at
            // 0.45 s and stays open; a trigger set earlier is not used up here and waits for it.
            if (t.exitTime >= 0 && normalized < t.exitTime) continue;
            if (Holds(t)) {
                taken = &t;
                break;
            }
        }
    }
    if (!taken) return false;
    // A trigger is used up by the transition it fires.
    for (const AnimatorCondition& c : taken->conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    EnterState(taken->to, 0);
    return true;
}

void Animator::Advance(float deltaTime) {
    // A step of no time does nothing at all: transitions wait as well, and triggers set during a
    // pause stay set until time runs again.
    if (!controller_ || state_ < 0 || deltaTime <= 0) return;
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    // A speed of 2 on a state with speed 0.5 plays 0.1 s as 0.1 s. Negative speeds run backwards
    // and stop at 0.
    stateTime_ = std::max(0.0f, stateTime_ + deltaTime * speed_ * s.speed);
    ApplyPose();
    const uint32_t entered = enterCount_;
    const bool oneShot = s.clip < 0 || !controller_->clips[static_cast<size_t>(s.clip)].loop;
    if (oneShot && !finishedSent_ && NormalizedTime() >= 1) {
        // Set before the listeners run: one that calls Play gets the flag cleared by EnterState,
        // and setting it afterwards would silence the new state's own finish.
        finishedSent_ = true;
        NotifyFinished();
    }
    // A listener that chose the next state (or took the controller away) has the last word.
    if (entered == enterCount_ && controller_ && state_ >= 0) TryTransition();
}

void Animator::NotifyFinished() {
    // This is a view, so it relies on the controller kept alive on the next line.
    const std::string_view name = controller_->states[static_cast<size_t>(state_)].name;
    const AnimatorControllerPtr keep = controller_;  // a listener may swap the controller
    notifying_ = true;
    // The size is read again on each pass, because a listener may add others; those are called in
    // this same round. The vector may then move its pointers, but not the Listener being called.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        Listener& l = *listeners_[i];
        if (!l.removed) l.call(*this, name);
    }
    notifying_ = false;
    // Erased only now, since erasing inside the loop would shift the indexes and could destroy the
    // function that is running.
    std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->removed; });
}

int Animator::AddStateFinishedListener(StateFinished listener) {
    listeners_.push_back(std::make_unique<Listener>(Listener{nextListenerId_, std::move(listener)}));
    return nextListenerId_++;
}

void Animator::RemoveStateFinishedListener(int id) {
    for (auto& l : listeners_)
        if (l->id == id) l->removed = true;
    // During a notification the entry is only marked, and NotifyFinished erases it when its loop
    // is done. An unknown id changes nothing.
    if (!notifying_) std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->removed; });
}

// --- Lifecycle -----------------------------------------------------------------------------

AnimationTarget* Animator::FindTarget() const {
    const GameObject& g = gameObject();
    if (auto* t = g.GetComponent<AnimationTarget>()) return t;
    return g.GetComponentInChildren<AnimationTarget>(true);
}

SpriteRenderer* Animator::FindSpriteRenderer() const {
    const GameObject& g = gameObject();
    if (auto* r = g.GetComponent<SpriteRenderer>()) return r;
    return g.GetComponentInChildren<SpriteRenderer>(true);
}

void Animator::OnEnable() {
    // As a pooled copy comes back: from the default state with parameters cleared.
    if (!controller_) return;
    // A trigger left set from the last use would otherwise fire a transition on the first Advance.
    ResetParameters();
    EnterState(controller_->defaultState, 0);
}

// Takes the clip's offsets off the transform, so they are not left in the object's own pose while
// it is disabled.
void Animator::OnDisable() { ClearPose(); }

void Animator::Update() {
    const Time& time = engine().time();
    Advance(useUnscaledTime_ ? time.unscaledDeltaTime() : time.deltaTime());
}

}  // namespace engine
