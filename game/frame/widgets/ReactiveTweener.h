#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/tween/Tween.h"

namespace zuli {

// A two-way animation between a "from" and a "to" state, driven by a ReactiveTweener.
class UITweener : public engine::Component {
public:
    float duration = 0.3f;
    float delay = 0;
    engine::Ease ease = engine::Ease::OutQuad;
    bool playOnStart = true;
    bool unscaledTime = true;

    // Runs from the current point to the "to" state (forward) or back to "from".
    void PlayForward() { PlayTo(1); }
    void PlayReverse() { PlayTo(0); }
    bool isPlaying() const { return tween_->IsPlaying(); }
    float progress() const { return progress_; }

    void SetOnFinished(std::function<void()> f) { onFinished_ = std::move(f); }

protected:
    // Shows the state at t: 0 is "from", 1 is "to".
    virtual void Apply(float t) = 0;

private:
    void PlayTo(float target);
    engine::NotCopied<engine::Tween> tween_;
    float progress_ = 0;
    engine::NotCopied<std::function<void()>> onFinished_;
};

class UITweenerPosition : public UITweener {
public:
    engine::Vector3 from{}, to{};

protected:
    void Apply(float t) override;
};

class UITweenerScale : public UITweener {
public:
    engine::Vector3 from{1, 1, 1}, to{1, 1, 1};

protected:
    void Apply(float t) override;
};

// Fades the CanvasGroup on its object.
class UITweenerAlpha : public UITweener {
public:
    float from = 0, to = 1;

protected:
    void Apply(float t) override;
};

// Drives the tweeners on its object: on activation it replays those marked to play on start;
// Play and PlayReverse act on all of them; the finish callbacks run when the last one ends.
class ReactiveTweener : public engine::Component {
public:
    bool Replay = true;

    void Play();
    void PlayReverse();
    void SetFinishCallback(std::vector<std::function<void()>> callbacks) { finish_ = std::move(callbacks); }

    void OnEnable() override;

private:
    template <class F>
    void Drive(bool onlyPlayOnStart, F&& play);
    void OnOneFinished();

    engine::NotCopied<std::vector<UITweener*>> tweeners_;
    engine::NotCopied<std::vector<std::function<void()>>> finish_;
    int running_ = 0;
};

}  // namespace zuli
