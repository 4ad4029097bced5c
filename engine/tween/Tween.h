#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class TweenManager;

// What a loop does when it ends: start over, play backwards, or start over from where it ended
// (each loop adds the whole change once more; a sequence takes Incremental as Restart).
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

enum class TweenEvent : uint8_t { Start, Update, StepComplete, Complete, Kill };

// A handle on one tween or sequence of a TweenManager. It holds an index and a generation, so a
// handle whose tween is gone (killed, its record reused since) is harmless: calls do nothing and
// queries report an inactive tween. A default handle is such a handle too.
//
// A tween nested in a sequence is driven by that sequence: the controls below do nothing on it,
// and it lives as long as the sequence does.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    // Active, not paused, not complete; a nested tween reports its sequence.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the start (after the delay), all loops counted or only this loop's.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Ends the tween where it stands, or at its end (with its completion callbacks) when
    // complete; OnKill fires either way.
    void Kill(bool complete = false);
    // Runs to the end at once, passing every callback on the way (an endless tween completes
    // at the end of its current loop).
    void Complete();
    // Back to the start values and paused, delay armed again; no callbacks.
    void Rewind();
    // Rewind, then play (the delay included).
    void Restart();
    void Pause();
    void Play();
    // Jumps to `time` seconds after the start (the delay passed), loops included, without
    // callbacks on the way; reaching the end completes the tween (OnComplete, then killed unless
    // auto-kill is off).
    void Goto(float time, bool andPlay = false);

    bool operator==(const TweenHandle&) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;

    TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    void SetDelayOf(float seconds);
    void SetLoopsOf(int count, LoopType type);
    void SetUpdateOf(bool unscaledTime);
    void SetLinkOf(const GameObject* object);
    void SetTargetOf(const void* target);
    void SetAutoKillOf(bool autoKill);
    void SetCallbackOf(TweenEvent event, std::function<void()> callback);

    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// The settings shared by tweens and sequences, each returning the handle for chaining.
// Timing settings (delay, loops) are taken when given before the tween first starts.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    TweenSettings() = default;

    // Seconds before the tween starts; inside a sequence it shifts the tween's place.
    Self& SetDelay(float seconds) { SetDelayOf(seconds); return self(); }
    // count -1 loops without end; 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) { SetLoopsOf(count, type); return self(); }
    // On the unscaled clock, so it runs on while the game's time scale is 0.
    Self& SetUpdate(bool unscaledTime) { SetUpdateOf(unscaledTime); return self(); }
    // Killed (OnKill fires) when the object is destroyed; inside a sequence it falls silent.
    Self& SetLink(GameObject& object) { SetLinkOf(&object); return self(); }
    // Any pointer, for TweenManager::Kill(target) and IsTweening(target).
    Self& SetTarget(const void* target) { SetTargetOf(target); return self(); }
    // True by default: a completed tween is killed. False keeps it for Restart, Rewind, Goto.
    Self& SetAutoKill(bool autoKill) { SetAutoKillOf(autoKill); return self(); }

    // After the delay, the first time it plays.
    Self& OnStart(std::function<void()> f) { SetCallbackOf(TweenEvent::Start, std::move(f)); return self(); }
    // After each step that moved it, the completing step included.
    Self& OnUpdate(std::function<void()> f) { SetCallbackOf(TweenEvent::Update, std::move(f)); return self(); }
    // At the end of each loop.
    Self& OnStepComplete(std::function<void()> f) {
        SetCallbackOf(TweenEvent::StepComplete, std::move(f));
        return self();
    }
    Self& OnComplete(std::function<void()> f) { SetCallbackOf(TweenEvent::Complete, std::move(f)); return self(); }
    // Once, however it ends.
    Self& OnKill(std::function<void()> f) { SetCallbackOf(TweenEvent::Kill, std::move(f)); return self(); }

protected:
    TweenSettings(TweenManager* manager, uint32_t index, uint32_t generation)
        : TweenHandle(manager, index, generation) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A tween of one value (a float, a Vector2, a Vector3 or a Color) or a punch or shake.
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;

    // OutQuad by default; Linear for punches and shakes.
    Tween& SetEase(Ease ease);
    // The end value counts from the start value (end = start + given).
    Tween& SetRelative(bool relative = true);
    // Swaps the ends: the value jumps to the given end at once and tweens back to where it
    // was. With SetRelative before it, the given value is an offset from there.
    Tween& From();
    // Starts from this value (set when the tween starts) instead of the value found then.
    Tween& From(float start);
    Tween& From(Vector2 start);
    Tween& From(Vector3 start);
    Tween& From(Color start);

private:
    friend class TweenManager;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : TweenSettings(manager, index, generation) {}
};

// A timeline of tweens, intervals and callbacks, driven as one tween. Build it before it starts
// (its first step, in the tween phase of the frame it is made in); a tween given to it must be
// fresh (never stepped, in no other sequence) and from then on belongs to it. Anything else
// given is ignored.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the tween added last.
    Sequence& Join(const TweenHandle& tween);
    // At `time` seconds into the sequence.
    Sequence& Insert(float time, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // Fires whenever the sequence passes `time`, forwards or (in a yoyo) backwards.
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend class TweenManager;
    Sequence(TweenManager* manager, uint32_t index, uint32_t generation)
        : TweenSettings(manager, index, generation) {}
};

}  // namespace engine
