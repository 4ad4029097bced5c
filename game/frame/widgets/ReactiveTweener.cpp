/*
 * Animates an object between two states and can turn around midway. ReactiveTweener::Drive
 * collects the tweeners on its object, hooks their finish handler and starts them;
 * UITweener::PlayTo runs an engine tween that moves progress_ and lets the subclass show it
 * through Apply. As tweens complete, OnOneFinished counts them down.
 */
#include "game/frame/widgets/ReactiveTweener.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace zuli {

void UITweener::PlayTo(float target) {
    tween_->Kill();
    // The remaining share of the way takes the same share of the duration.
    const float seconds = duration * std::fabs(target - progress_);
    tween_ = engine()
                 .tweens()
                 .To([this] { return progress_; },
                     [this](float t) {
                         progress_ = t;
                         Apply(t);
                     },
                     target, seconds)
                 .SetEase(ease)
                 .SetDelay(delay)
                 .SetUpdate(unscaledTime)
                 .SetLink(gameObject())
                 .OnComplete([this] {
                     if (*onFinished_) (*onFinished_)();
                 });
}

void UITweenerPosition::Apply(float t) { transform().SetLocalPosition(engine::Mathf::LerpUnclamped(from, to, t)); }

void UITweenerScale::Apply(float t) { transform().SetLocalScale(engine::Mathf::LerpUnclamped(from, to, t)); }

// Without a CanvasGroup the progress still advances, but nothing is shown.
void UITweenerAlpha::Apply(float t) {
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(engine::Mathf::LerpUnclamped(from, to, t));
}

// Collects the tweeners anew on each run, so ones added since are included. When none qualify,
// running_ stays 0 and no finish callback runs.
template <class F>
void ReactiveTweener::Drive(bool onlyPlayOnStart, F&& play) {
    tweeners_->clear();
    gameObject().GetComponents(*tweeners_);
    running_ = 0;
    for (UITweener* t : *tweeners_) {
        if (onlyPlayOnStart && !t->playOnStart) continue;
        ++running_;
        t->SetOnFinished([this] { OnOneFinished(); });
        play(*t);
    }
}

void ReactiveTweener::OnEnable() {
    if (Replay) Drive(true, [](UITweener& t) { t.PlayForward(); });
}

void ReactiveTweener::Play() {
    Drive(false, [](UITweener& t) { t.PlayForward(); });
}

void ReactiveTweener::PlayReverse() {
    Drive(false, [](UITweener& t) { t.PlayReverse(); });
}

void ReactiveTweener::OnOneFinished() {
    if (--running_ != 0) return;
    for (const auto& f : *finish_)
        if (f) f();
}

}  // namespace zuli
