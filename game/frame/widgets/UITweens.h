#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/tween/Tween.h"

// Ready-made interface animations on the engine's tweens. Each keeps its running tween so a
// replay stops the previous run first, and each tween is linked to its object so it dies with it.
namespace zuli {

// Grows in from nothing while rising from below to where the template placed it.
class UITweenFadeIn : public engine::Component {
public:
    float _duration = 0.5f;
    engine::Ease _ease = engine::Ease::OutBack;
    float _startPosY = -300;
    bool _playOnShow = true;

    void Play();
    void Awake() override;
    void OnEnable() override;

private:
    float restY_ = 0;
    engine::NotCopied<engine::Tween> scale_;
    engine::NotCopied<engine::Tween> move_;
};

// A scale punch, ending at scale one with the end callback.
class UITweenPunchScale : public engine::Component {
public:
    engine::Vector3 _punch{0.2f, 0.2f, 0.2f};
    float _duration = 0.5f;
    int _vibrato = 8;
    float _elasticity = 1;
    bool _playOnShow = true;

    void Play();
    void SetEndCallback(std::function<void()> callback) { endCallback_ = std::move(callback); }
    void OnEnable() override;

private:
    engine::NotCopied<std::function<void()>> endCallback_;
    engine::NotCopied<engine::Tween> punch_;
};

// Moves to Position and starts over, without end, while active.
class UITweenObjectScroller : public engine::Component {
public:
    engine::Vector3 Position{};
    float Duration = 1;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::NotCopied<engine::Tween> move_;
};

// Turns by Angle degrees about the view axis, looping without end.
class UITweenSpin : public engine::Component {
public:
    float Angle = 360;
    float Duration = 1;
    engine::Ease EaseType = engine::Ease::Linear;
    engine::LoopType LoopType = engine::LoopType::Restart;

    void Awake() override;

private:
    engine::NotCopied<engine::Tween> spin_;
};

// Types Text into the label on its object, looping without end.
class UITweenText : public engine::Component {
public:
    std::string Text;
    float Duration = 1;
    engine::LoopType LoopType = engine::LoopType::Restart;

    void Awake() override;

private:
    void Show(int codePoints);
    engine::NotCopied<engine::Tween> typing_;
    std::string shown_;
    int shownCount_ = -1;
};

// Marks a closing animation in templates; it does nothing by itself.
class UITweenFadeOut : public engine::Component {};

}  // namespace zuli
