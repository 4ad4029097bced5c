/*
 * Shows one short note at a time: a time change, a picture or a score. SetTime and SetNice switch
 * on one part and drift the whole note through the Move routine, while SetScore pops it in with a
 * tween. Both ways end in Hide, so each entry point first cancels whatever the other kind left
 * running.
 */
#include "game/run/HeadUp.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zuli {
namespace {
const engine::Color kAddColor{0.36f, 1.0f, 0.42f, 1};
const engine::Color kDelColor{1.0f, 0.27f, 0.22f, 1};
}  // namespace

engine::RectTransform* HeadUp::rect() const { return gameObject().GetComponent<engine::RectTransform>(); }

// Passing null hides every part, since null entries are skipped and no real part equals it.
void HeadUp::ShowOnly(engine::GameObject* shown) {
    engine::GameObject* parts[] = {TimeText ? &TimeText->gameObject() : nullptr,
                                   ScoreText ? &ScoreText->gameObject() : nullptr, NiceObj};
    for (engine::GameObject* part : parts)
        if (part) part->SetActive(part == shown);
}

void HeadUp::SetTime(bool added, std::string_view text) {
    // A score tween left alive would call Hide in the middle of this move, and a pop cut short can
    // leave the scale above 1, hence the reset.
    scoreTween->Kill();
    transform().SetLocalScale({1, 1, 1});
    if (TimeText) {
        TimeText->SetText(text);
        TimeText->SetColor(added ? kAddColor : kDelColor);
    }
    ShowOnly(TimeText ? &TimeText->gameObject() : nullptr);
    StartMove(added);
}

void HeadUp::SetNice() {
    scoreTween->Kill();
    transform().SetLocalScale({1, 1, 1});
    ShowOnly(NiceObj);
    StartMove(true);
}

void HeadUp::SetScore(std::string_view text) {
    if (*moveRoutine) StopRoutine(*moveRoutine);
    if (ScoreText) ScoreText->SetText(text);
    ShowOnly(ScoreText ? &ScoreText->gameObject() : nullptr);
    scoreTween->Kill();
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence seq = tweens.CreateSequence();
    seq.Append(tweens.Scale(transform(), engine::Vector3{1, 1, 1}, 0.2f)
                   .From(engine::Vector3{1.5f, 1.5f, 1})
                   .SetEase(engine::Ease::OutBounce))
        .AppendInterval(1)
        .SetLink(gameObject())
        .OnComplete([this] { Hide(); });
    *scoreTween = seq;
}

void HeadUp::Hide() { gameObject().SetActive(false); }

void HeadUp::StartMove(bool up) {
    if (*moveRoutine) StopRoutine(*moveRoutine);
    // The direction is kept for OnEnable, which starts the move; a later call overwrites it.
    if (!isActiveAndEnabled()) {
        pending_ = up ? PendingMove::Up : PendingMove::Down;
        return;
    }
    pending_ = PendingMove::None;
    moveRoutine = StartRoutine(Move(up));
}

void HeadUp::OnEnable() {
    if (pending_ != PendingMove::None) StartMove(pending_ == PendingMove::Up);
}

engine::Routine HeadUp::Move(bool up) {
    float t = 0;
    engine::RectTransform* r = rect();
    while (t < MoveTime) {
        // With the defaults, at t = 0.5 the step is 0.5 / 1 * 3 = 1.5, or -1.5 when sinking. A
        // MoveTime of 0 skips the loop, so nothing is divided by it.
        const float step = t / MoveTime * MoveDis * (up ? 1.0f : -1.0f);
        if (r) {
            engine::Vector2 p = r->anchoredPosition();
            r->SetAnchoredPosition({p.x, p.y + step});
        } else {
            engine::Vector3 p = transform().localPosition();
            transform().SetLocalPosition({p.x, p.y + step, p.z});
        }
        t += engine().time().deltaTime();
        co_await engine::NextFrame();
    }
    Hide();
}

// Drops the handle and the waiting direction, so the next enable starts no stale move.
void HeadUp::OnDisable() {
    scoreTween->Kill();
    *moveRoutine = {};
    pending_ = PendingMove::None;
}

void HeadUp::OnDestroy() { scoreTween->Kill(); }

void HeadUp::OnCloned(const engine::CloneMap& map) {
    TimeText = map.Map(TimeText);
    ScoreText = map.Map(ScoreText);
    NiceObj = map.Map(NiceObj);
}

}  // namespace zuli
