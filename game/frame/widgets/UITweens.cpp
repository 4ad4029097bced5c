/*
 * Drives scale, position, rotation and label text through the engine's tween manager. Fade-in and
 * punch run through Play, called by code or at each activation when _playOnShow is set. The
 * scroller starts when enabled and is put back when disabled, while spin and typing start once in
 * Awake and loop from then on.
 */
#include "game/frame/widgets/UITweens.h"

#include "engine/core/Engine.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace zuli {

using engine::Vector3;

// Read here, before Play first changes y; read later, it could take a height in mid-rise for the
// resting place.
void UITweenFadeIn::Awake() { restY_ = transform().localPosition().y; }

void UITweenFadeIn::OnEnable() {
    if (_playOnShow) Play();
}

void UITweenFadeIn::Play() {
    scale_->Kill();
    move_->Kill();
    engine::Transform& t = transform();
    t.SetLocalScale({0, 0, 0});
    Vector3 p = t.localPosition();
    // With the default start, an object resting at y 40 jumps to -300 and climbs back to 40; x and
    // z stay as they are.
    t.SetLocalPosition({p.x, _startPosY, p.z});
    engine::TweenManager& tweens = engine().tweens();
    scale_ = tweens.Scale(t, 1.0f, _duration).SetEase(_ease).SetLink(gameObject());
    move_ = tweens.LocalMoveY(t, restY_, _duration).SetEase(_ease).SetLink(gameObject());
}

void UITweenPunchScale::OnEnable() {
    if (_playOnShow) Play();
}

void UITweenPunchScale::Play() {
    punch_->Kill();
    engine::Transform& t = transform();
    // A run cut short leaves the scale somewhere in between, so each punch starts again from one.
    t.SetLocalScale({1, 1, 1});
    punch_ = engine()
                 .tweens()
                 .PunchScale(t, _punch, _duration, _vibrato, _elasticity)
                 .SetLink(gameObject())
                 .OnComplete([this] {
                     // The scale is set to exactly one before the callback, which therefore sees
                     // the object at rest.
                     transform().SetLocalScale({1, 1, 1});
                     if (*endCallback_) (*endCallback_)();
                 });
}

void UITweenObjectScroller::OnEnable() {
    move_->Kill();
    move_ = engine()
                .tweens()
                .LocalMove(transform(), Position, Duration)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetLink(gameObject());
}

void UITweenObjectScroller::OnDisable() {
    // Rewinding must come before Kill: it returns the object to where the move began, so the next
    // OnEnable starts from the same place.
    move_->Rewind();
    move_->Kill();
}

void UITweenSpin::Awake() {
    spin_ = engine()
                .tweens()
                .LocalRotate(transform(), {0, 0, Angle}, Duration)
                .SetEase(EaseType)
                .SetLoops(-1, LoopType)
                .SetLink(gameObject());
}

void UITweenText::Awake() {
    // Counted in code points, not bytes, so the typing never stops inside a multi-byte letter.
    const int total = static_cast<int>(engine::utf8::CountCodePoints(Text));
    Show(0);
    typing_ = engine()
                  .tweens()
                  .To([] { return 0.0f; }, [this](float n) { Show(static_cast<int>(n)); }, static_cast<float>(total),
                      Duration)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, LoopType)
                  .SetLink(gameObject());
}

void UITweenText::Show(int codePoints) {
    // The tween's fractions are cut off, so 2.1 and 2.9 both mean 2 and the label is written only
    // when the count changes. The initial -1 lets the first Show(0) through to empty it.
    if (codePoints == shownCount_) return;
    shownCount_ = codePoints;
    size_t end = 0;
    // Finds the byte offset after the wanted letters: for "añb" and 2, end goes from 0 to 1 to 3.
    for (int i = 0; i < codePoints && end < Text.size(); ++i) engine::utf8::Next(Text, end);
    shown_.assign(Text, 0, end);
    if (auto* label = gameObject().GetComponent<engine::Text>()) label->SetText(shown_);
}

}  // namespace zuli
