/*
 * Gives callers their grip on tweens without letting them hold a record. A handle carries a
 * manager pointer, an index and a generation, and these are resolved again on use, so once the
 * tween is gone, queries return false or zero and changes do nothing. Playback control is passed
 * on to TweenManager, while the setters write the resolved record directly. Settings that affect
 * timing or end points are accepted only before the tween starts. Tween and Sequence return
 * themselves so that calls can be chained.
 */
#include <limits>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Active means that the record still exists, not that it is moving: a paused tween, or a complete
// one with autoKill off, still counts.
bool TweenHandle::IsActive() const { return manager_ && manager_->Resolve(index_, generation_); }

// A nested tween has no playback of its own, so the answer comes from the outermost sequence. A
// child that has reached its end therefore still reports true while that sequence runs.
bool TweenHandle::IsPlaying() const {
    if (!manager_) return false;
    const TweenRecord* r = manager_->Resolve(index_, generation_);
    if (!r) return false;
    const TweenRecord& root = manager_->RootOf(*r);
    return root.playing && !root.complete;
}

// Reads the tween's own flag, not the root's. After an automatic kill the handle no longer
// resolves, so the result is false even though the tween did finish.
bool TweenHandle::IsComplete() const {
    const TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    return r && r->complete;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    if (!r) return 0;
    return includeLoops ? static_cast<float>(r->loop) * r->duration + r->position : r->position;
}

float TweenHandle::Duration(bool includeLoops) const {
    TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    if (!r) return 0;
    // Laid out in the order things were added, so only until the whole sequence has started.
    if (r->kind == TweenKind::Sequence && !manager_->RootOf(*r).started) manager_->Layout(*r);
    if (!includeLoops) return r->duration;
    // Has to come before the multiplication, since an endless tween stores -1 loops and would give
    // a negative length.
    if (r->endless()) return std::numeric_limits<float>::infinity();
    return r->duration * static_cast<float>(r->loops);
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    if (!r) return 0;
    // The loop index starts at zero, so during play it equals the number of loops already
    // finished: index 2 means two are done. A complete tween reports its full loop count instead.
    return r->complete ? r->loops : r->loop;
}

void TweenHandle::Kill(bool complete) {
    if (manager_) manager_->Kill(index_, generation_, complete);
}
void TweenHandle::Complete() {
    if (manager_) manager_->Complete(index_, generation_);
}
// Rewind and Restart make the same manager call and differ only in the last argument, which
// becomes the playing state afterwards.
void TweenHandle::Rewind() {
    if (manager_) manager_->Rewind(index_, generation_, false);
}
void TweenHandle::Restart() {
    if (manager_) manager_->Rewind(index_, generation_, true);
}
// The last argument is the new playing state, so Pause passes false and Play passes true.
void TweenHandle::Pause() {
    if (manager_) manager_->Pause(index_, generation_, false);
}
void TweenHandle::Play() {
    if (manager_) manager_->Pause(index_, generation_, true);
}
void TweenHandle::Goto(float time, bool andPlay) {
    if (manager_) manager_->Goto(index_, generation_, time, andPlay);
}

void TweenHandle::SetDelayOf(float seconds) {
    TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    // The delay of a nested tween feeds into the sequence's layout, so it may not change once the
    // tween or its root has started.
    if (!r || !manager_->Fresh(*r)) return;
    // Negative and NaN values both fail the comparison and become zero.
    r->delay = seconds > 0 ? seconds : 0;
    // The countdown is reset along with the setting, so a wait already under way begins again at
    // the full new length.
    r->delayLeft = r->delay;
}

void TweenHandle::SetLoopsOf(int count, LoopType type) {
    TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    if (!r || !manager_->Fresh(*r)) return;
    // Endless inside a sequence would never let it end: one loop there.
    r->loops = count < 0 ? (r->nested() ? 1 : -1) : (count == 0 ? 1 : count);
    r->loopType = type;
}

// TweenManager::Update picks the clock from the top-level record, so the flag on a nested tween
// does not choose one there.
void TweenHandle::SetUpdateOf(bool unscaledTime) {
    if (TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr) r->unscaled = unscaledTime;
}

void TweenHandle::SetLinkOf(const GameObject* object) {
    TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    if (!r) return;
    // Linking to the same object again would only add a duplicate entry to the manager's list.
    if (r->link == object) return;
    r->link = object;
    // The entry for an earlier link is not removed here. It no longer matches the record's link,
    // so OnObjectDestroyed skips it and the next Update drops it, unless that object is also the
    // one the tween writes to.
    manager_->NoteLinked(*r, object);
}

void TweenHandle::SetTargetOf(const void* target) {
    if (TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr) r->target = target;
}

// With autoKill off, a finished tween stays in the pool and can be rewound or restarted, but it
// holds its record until something kills it.
void TweenHandle::SetAutoKillOf(bool autoKill) {
    if (TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr) r->autoKill = autoKill;
}

// Each event has one slot, so a second callback replaces the first, and an empty function clears
// it.
void TweenHandle::SetCallbackOf(TweenEvent event, std::function<void()> callback) {
    TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    if (!r) return;
    switch (event) {
        case TweenEvent::Start: r->onStart = std::move(callback); break;
        case TweenEvent::Update: r->onUpdate = std::move(callback); break;
        case TweenEvent::StepComplete: r->onStepComplete = std::move(callback); break;
        case TweenEvent::Complete: r->onComplete = std::move(callback); break;
        case TweenEvent::Kill: r->onKill = std::move(callback); break;
    }
}

// --- Tween ---------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr) r->ease = ease;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    // Ignored after the start, when the end points are already in use. Call it before From(),
    // which reads the flag and then clears it.
    if (r && !r->started && r->kind == TweenKind::Value) r->relative = relative;
    return *this;
}

// Turns the tween round: the given end becomes the start, and the current value becomes the end.
// With the target at 10 and an end of 4, it runs from 4 to 10, or from 14 to 10 if relative was
// set.
Tween& Tween::From() {
    TweenRecord* r = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    if (!r || r->started || r->kind != TweenKind::Value) return *this;
    const TweenValue now = TweenManager::Read(*r);
    const TweenValue from = r->relative ? now + r->end : r->end;
    r->start = from;
    r->end = now;
    r->hasStart = true;
    // The offset is already part of the start and the end is now absolute, so leaving the flag set
    // would apply it twice.
    r->relative = false;
    // Written at once, so the target shows the starting value even while a delay is still running.
    TweenManager::Write(*r, from);
    return *this;
}

namespace {

// Fixes only the starting value. Unlike From() without an argument, it keeps the end and the
// relative flag and writes nothing to the target. Null is accepted, so callers can pass a failed
// Resolve straight in.
void GiveStart(TweenRecord* r, TweenValue start) {
    if (!r || r->started || r->kind != TweenKind::Value) return;
    r->start = start;
    r->hasStart = true;
}

}  // namespace

Tween& Tween::From(float start) {
    GiveStart(manager_ ? manager_->Resolve(index_, generation_) : nullptr, TweenValue::Of(start));
    return *this;
}
Tween& Tween::From(Vector2 start) {
    GiveStart(manager_ ? manager_->Resolve(index_, generation_) : nullptr, TweenValue::Of(start));
    return *this;
}
Tween& Tween::From(Vector3 start) {
    GiveStart(manager_ ? manager_->Resolve(index_, generation_) : nullptr, TweenValue::Of(start));
    return *this;
}
Tween& Tween::From(Color start) {
    GiveStart(manager_ ? manager_->Resolve(index_, generation_) : nullptr, TweenValue::Of(start));
    return *this;
}

// --- Sequence ------------------------------------------------------------------------------

Sequence& Sequence::Append(const TweenHandle& tween) {
    // The time is zero because Append and Join take their place from the children added before;
    // only Insert uses the time.
    if (manager_) manager_->AddToSequence(index_, generation_, tween, SequencePlacement::Append, 0);
    return *this;
}
Sequence& Sequence::Join(const TweenHandle& tween) {
    if (manager_) manager_->AddToSequence(index_, generation_, tween, SequencePlacement::Join, 0);
    return *this;
}
Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    if (manager_) manager_->AddToSequence(index_, generation_, tween, SequencePlacement::Insert, time);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (manager_)
        manager_->AddToSequence(index_, generation_, TweenKind::Interval, seconds, SequencePlacement::Append, nullptr);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (manager_)
        manager_->AddToSequence(index_, generation_, TweenKind::Callback, 0, SequencePlacement::Append,
                                std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (manager_)
        manager_->AddToSequence(index_, generation_, TweenKind::Callback, time, SequencePlacement::Insert,
                                std::move(callback));
    return *this;
}

}  // namespace engine
