#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationTarget.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string_view name;  // empty without a controller
    int32_t nameHash = 0;
    // One per play of the clip; keeps growing past 1 (a one-shot clip rests on its end).
    float normalizedTime = 0;
    float length = 0;  // seconds
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Plays an AnimatorController on its object: the current state's clip sets sprite frames
// (through a setter, or on the AnimationTarget or else the SpriteRenderer on the object or
// below) and moves the
// object's pose by the clip's curves, added on top of whatever else moves it. Transitions
// follow parameters and exit times, at most one per frame, any-state ones first. Runs on
// scaled time (a time scale of 0 holds it), or on unscaled time for menus.
class SpriteRenderer;

class Animator : public Component {
public:
    using StateFinished = std::function<void(Animator&, std::string_view state)>;

    Animator() = default;
    // Settings and controller only: the copy plays from the default state.
    Animator(const Animator& other);

    static int32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // Starts the default state (when live) with every parameter cleared.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // False (and logged) when the controller has no such parameter of that type.
    bool SetTrigger(std::string_view name) { return SetTrigger(StringToHash(name)); }
    bool SetTrigger(int32_t id);
    bool ResetTrigger(std::string_view name) { return ResetTrigger(StringToHash(name)); }
    bool ResetTrigger(int32_t id);
    bool SetBool(std::string_view name, bool value) { return SetBool(StringToHash(name), value); }
    bool SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool SetFloat(std::string_view name, float value) { return SetFloat(StringToHash(name), value); }
    bool SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    bool SetInteger(std::string_view name, int value) { return SetInteger(StringToHash(name), value); }
    bool SetInteger(int32_t id, int value);
    int GetInteger(std::string_view name) const;

    // Jumps to the state at once, at the given normalized time; false for an unknown state.
    bool Play(std::string_view state, float normalizedTime = 0) { return Play(StringToHash(state), normalizedTime); }
    bool Play(int32_t stateHash, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    bool IsInState(std::string_view state) const { return GetCurrentAnimatorStateInfo().IsName(state); }

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool value) { useUnscaledTime_ = value; }

    // The look the sprite frames come in; false (the look unchanged) for an unknown skin.
    // Before a controller is set, the name is kept and tried when one is.
    bool SetSkin(std::string_view name);
    std::string_view skin() const;

    // Sprite frames go here instead of to an AnimationTarget.
    void SetSpriteSetter(std::function<void(const std::string&)> setter);
    // Called when a one-shot state's clip reaches its end; returns an id for removal.
    int AddStateFinishedListener(StateFinished listener);
    void RemoveStateFinishedListener(int id);

    // Plays deltaTime seconds (before speeds); Update calls it with the frame's time.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Listener {
        int id;
        StateFinished call;
        bool removed = false;
    };

    Value* Parameter(int32_t id, AnimatorParameterType type, const char* what);
    const Value* Parameter(std::string_view name, AnimatorParameterType type) const;
    void ResetParameters();
    void EnterState(int state, float normalizedTime);
    float NormalizedTime() const;
    void ApplyPose();
    void ClearPose();
    bool Holds(const AnimatorTransition& t) const;
    bool TryTransition();
    void NotifyFinished();

    AnimatorControllerPtr controller_;
    std::vector<Value> values_;
    int state_ = -1;
    float stateTime_ = 0;  // seconds of the clip played in this state
    int skin_ = 0;
    std::string pendingSkin_;
    float speed_ = 1;
    bool useUnscaledTime_ = false;
    bool finishedSent_ = false;
    uint32_t enterCount_ = 0;

    AnimationTarget* FindTarget() const;
    SpriteRenderer* FindSpriteRenderer() const;

    std::function<void(const std::string&)> spriteSetter_;
    int shownClip_ = -1, shownFrame_ = -1, shownSkin_ = -1;
    PoseOffset applied_;

    std::vector<std::unique_ptr<Listener>> listeners_;  // stable while one is called
    int nextListenerId_ = 1;
    bool notifying_ = false;
};

}  // namespace engine
