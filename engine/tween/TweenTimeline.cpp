/*
 * Moves tweens along their timelines. Step uses up the delay, runs Startup once, asks Advance for
 * the new Place and hands it to MoveTo, which draws it and fires callbacks. A sequence is drawn by
 * MoveSequence and RenderChildren, which go through MoveChild and PlaceAt back into MoveTo for
 * each child reached. User code may kill or control the tween at many points, so the root's
 * StepGuard is passed all the way down; once it fails, each function returns false and the record
 * must not be touched again.
 */
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Vibration.h"

namespace engine {

namespace {

// Frame times summed in floats drift by a few ulps; a tween due at the end of this frame must
// not finish one frame late because of that.
constexpr float kEpsilon = 1e-5f;

}  // namespace

// Total length over all loops, without the delay. Endless tweens give infinity, which lets the
// range tests in RenderChildren work on them without a special case.
float TweenManager::Full(const TweenRecord& r) {
    if (r.kind == TweenKind::Callback) return 0;
    if (r.kind == TweenKind::Interval) return r.duration;
    if (r.endless()) return std::numeric_limits<float>::infinity();
    return r.duration * static_cast<float>(r.loops);
}

// Odd loop indices of a yoyo run from end to start: 1, 3, 5 and so on.
bool TweenManager::Backward(const TweenRecord& r, int loop) {
    return r.loopType == LoopType::Yoyo && (loop & 1) != 0;
}

void TweenManager::Step(TweenRecord& r, float deltaTime) {
    if (!r.playing || r.complete) return;
    const StepGuard guard{&r, r.generation, r.stamp};
    if (r.delayLeft > 0) {
        r.delayLeft -= deltaTime;
        if (r.delayLeft > kEpsilon) return;
        // Time beyond the delay is played in the same frame: 0.1 left and a step of 0.25 leave
        // 0.15 to advance by.
        deltaTime = r.delayLeft < 0 ? -r.delayLeft : 0;
        r.delayLeft = 0;
    }
    if (!r.started && !Startup(r, true, guard)) return;
    if (!MoveTo(r, Advance(r, deltaTime), true, true, guard)) return;
    // Reached only if no callback controlled the tween, so one that onComplete has restarted is
    // not killed here.
    if (r.complete && r.autoKill) KillRecord(r);
}

bool TweenManager::Startup(TweenRecord& r, bool fire, const StepGuard& guard) {
    r.started = true;
    switch (r.kind) {
        case TweenKind::Sequence:
            if (!r.nested()) {
                // Layout gives the children their places and must come before the sort by place.
                Layout(r);
                SortChildren(r);
            }
            break;
        case TweenKind::Value:
            if (!r.hasStart) r.start = Read(r);
            // Clearing the flag turns the end into an absolute value once and for all; a second
            // start cannot add the offset again. A start of 3 with a relative 2 ends at 5.
            if (r.relative) {
                r.end = r.start + r.end;
                r.relative = false;
            }
            r.change = r.end - r.start;
            break;
        case TweenKind::Shake:
            // Each shake takes the next seed and keeps it, so rewinding or looping it redraws the
            // same path.
            shakeSeed_ = shakeSeed_ * 1664525u + 1013904223u;
            r.seed = shakeSeed_;
            r.start = Read(r);
            break;
        case TweenKind::Punch: r.start = Read(r); break;
        case TweenKind::Callback:
        case TweenKind::Interval: break;
    }
    // Nothing to play through: one pass, or an endless tween would loop forever in one frame.
    if (r.duration <= 0 && r.endless()) r.loops = 1;
    if (fire && !r.muted && r.onStart) {
        r.onStart();
        return guard.ok();
    }
    return true;
}

// Finds the place from an absolute time since the start. With three loops of 1 second, 2.5 gives
// loop 2 at 0.5, while 3 gives the end: loop 2 at 1, not loop 3 at 0.
TweenManager::Place TweenManager::PlaceAt(const TweenRecord& r, float time) const {
    Place p;
    if (time < 0) time = 0;
    if (r.duration <= 0 || (!r.endless() && time >= Full(r) - kEpsilon)) {
        p.end = true;
        p.loop = r.endless() ? 0 : r.loops - 1;
        p.position = r.duration;
        return p;
    }
    const float loops = std::floor((time + kEpsilon) / r.duration);
    p.loop = static_cast<int>(loops);
    p.position = time - loops * r.duration;
    if (p.position < 0) p.position = 0;
    return p;
}

// Works from the current loop and position rather than total time, so an endless tween keeps its
// precision. One step may cross several loops: duration 1, position 0.9 and a step of 2.25 move on
// 3 loops, to 0.15.
TweenManager::Place TweenManager::Advance(const TweenRecord& r, float deltaTime) const {
    Place p;
    if (r.duration <= 0) {
        p.end = true;
        p.loop = r.loops - 1;
        p.position = 0;
        return p;
    }
    p.loop = r.loop;
    p.position = r.position + deltaTime;
    if (p.position >= r.duration - kEpsilon) {
        const float wraps = std::floor((p.position + kEpsilon) / r.duration);
        p.loop += static_cast<int>(wraps);
        p.position -= wraps * r.duration;
        // The tolerance can count a loop as done slightly early, which leaves a tiny negative
        // remainder.
        if (p.position < 0) p.position = 0;
    }
    if (!r.endless() && p.loop >= r.loops) {
        p.end = true;
        p.loop = r.loops - 1;
        p.position = r.duration;
    }
    return p;
}

bool TweenManager::MoveTo(TweenRecord& r, Place p, bool fire, bool fireComplete, const StepGuard& guard) {
    // Both are saved first because the move overwrites them, and the callback tests below need the
    // old state.
    const bool wasComplete = r.complete;
    const int oldLoop = r.loop;
    if (r.kind == TweenKind::Sequence) {
        if (!MoveSequence(r, p, fire, guard)) return false;
    } else {
        r.loop = p.before ? 0 : p.loop;
        r.position = p.before ? 0 : p.position;
        // A tween without length draws its end value at once, and the test also avoids dividing by
        // zero.
        ApplyValue(r, p.before ? 0 : (r.duration > 0 ? r.position / r.duration : 1));
        if (!guard.ok()) return false;
    }
    // Cleared as well as set, so a child drawn back before its start can complete again in the
    // next loop.
    r.complete = p.end;
    const bool calls = fire && !r.muted;
    if (calls && r.onUpdate) {
        r.onUpdate();
        if (!guard.ok()) return false;
    }
    if (calls && r.onStepComplete && r.kind != TweenKind::Sequence) {
        // From loop 0 to the end of the third loop this is 2 + 1 = 3 calls. Moving back gives zero
        // or less, so none. Sequences make these calls in MoveSequence, as each loop closes.
        const int crossed = p.loop - oldLoop + (p.end && !wasComplete ? 1 : 0);
        for (int k = 0; k < crossed; ++k) {
            r.onStepComplete();
            if (!guard.ok()) return false;
        }
    }
    if (p.end && !wasComplete && (calls || (fireComplete && !r.muted)) && r.onComplete) {
        r.onComplete();
        if (!guard.ok()) return false;
    }
    return true;
}

bool TweenManager::MoveSequence(TweenRecord& s, Place p, bool fire, const StepGuard& guard) {
    if (s.muted) {
        s.loop = p.before ? 0 : p.loop;
        s.position = p.before ? 0 : p.position;
        return true;
    }
    const bool calls = fire;
    if (p.before || p.loop < s.loop) {
        // Back over a loop's start: draw everything back to the start, then forwards again.
        if (!RenderChildren(s, s.cursor, -1, false, guard)) return false;
        s.cursor = -1;
        s.loop = 0;
        s.position = 0;
        if (p.before) return true;
    }
    // Every loop passed is played out to its end, so a long frame skips no child or callback.
    while (s.loop < p.loop) {
        const float loopEnd = Backward(s, s.loop) ? 0 : s.duration;
        if (!RenderChildren(s, s.cursor, loopEnd, fire, guard)) return false;
        s.cursor = loopEnd;
        ++s.loop;
        if (calls && s.onStepComplete) {
            s.onStepComplete();
            if (!guard.ok()) return false;
        }
        // Children go silently back to their start values before the next loop. The cursor of -1
        // lies before place 0, so a callback there fires again. A yoyo keeps its cursor and plays
        // back from it.
        if (s.loopType != LoopType::Yoyo) {
            if (!RenderChildren(s, s.cursor, -1, false, guard)) return false;
            s.cursor = -1;
        }
    }
    const bool back = Backward(s, p.loop);
    const float position = p.end ? s.duration : p.position;
    // In a backward loop of length 2, position 0.3 is drawn at 1.7.
    const float t = back ? s.duration - position : position;
    if (!RenderChildren(s, s.cursor, t, fire, guard)) return false;
    s.cursor = t;
    s.position = position;
    if (p.end && !s.complete && calls && s.onStepComplete) {
        s.onStepComplete();
        if (!guard.ok()) return false;
    }
    return true;
}

bool TweenManager::RenderChildren(TweenRecord& s, float from, float to, bool fire, const StepGuard& guard) {
    if (to >= from) {
        for (uint32_t c = s.firstChild; c != kNoTween;) {
            TweenRecord& k = rec(c);
            c = k.next;
            if (k.kind == TweenKind::Interval) continue;
            if (k.kind == TweenKind::Callback) {
                // The range excludes from and includes to, with the same tolerance on both, so a
                // callback on a frame boundary fires in one step and not again in the next.
                if (fire && k.onComplete && from + kEpsilon < k.place && k.place <= to + kEpsilon) {
                    k.onComplete();
                    if (!guard.ok()) return false;
                }
                continue;
            }
            const float full = Full(k);
            // A child jumped over entirely has not started yet, so it still runs and lands on its
            // end.
            if (to + kEpsilon < k.place || (k.started && from >= k.place + full)) continue;
            const float local = to - k.place;
            if (!MoveChild(k, local < 0 ? 0 : (local > full ? full : local), fire, guard)) return false;
        }
        return true;
    }
    // Last to first, so where children share a property the earliest one writes last and its start
    // value stands.
    for (uint32_t c = s.lastChild; c != kNoTween;) {
        TweenRecord& k = rec(c);
        c = k.prev;
        if (k.kind == TweenKind::Interval) continue;
        if (k.kind == TweenKind::Callback) {
            if (fire && k.onComplete && to - kEpsilon <= k.place && k.place < from - kEpsilon) {
                k.onComplete();
                if (!guard.ok()) return false;
            }
            continue;
        }
        if (!k.started || from <= k.place || to >= k.place + Full(k)) continue;
        if (!MoveChild(k, to - k.place, fire, guard)) return false;
    }
    return true;
}

bool TweenManager::MoveChild(TweenRecord& k, float localTime, bool fire, const StepGuard& guard) {
    Place p;
    if (localTime < 0) {
        p.before = true;
    } else {
        p = PlaceAt(k, localTime);
    }
    if (!k.started) {
        // A child that never started has no start value to restore.
        if (p.before) return true;
        if (!Startup(k, fire, guard)) return false;
    }
    return MoveTo(k, p, fire, false, guard);
}

void TweenManager::ApplyValue(TweenRecord& r, float t) {
    if (r.muted) return;
    // Mirrored before easing, so the way back retraces the same curve.
    if (Backward(r, r.loop)) t = 1 - t;
    const float e = Easing::Evaluate(r.ease, t);
    switch (r.kind) {
        case TweenKind::Value: {
            TweenValue v = r.start + r.change * e;
            // Each finished loop adds a whole change: from 0 to 10, halfway through loop 2, gives
            // 5 + 20 = 25.
            if (r.loopType == LoopType::Incremental) v = v + r.change * static_cast<float>(r.loop);
            Write(r, v);
            return;
        }
        case TweenKind::Punch:
            Write(r, r.start + r.end * Vibration::Punch(e, r.vibrato, r.spread));
            return;
        case TweenKind::Shake: {
            const Vector3 offset = Vibration::Shake(r.seed, e, r.vibrato, r.end.AsVector3(), r.spread, r.fadeOut);
            Write(r, r.start + TweenValue::Of(offset));
            return;
        }
        case TweenKind::Sequence:
        case TweenKind::Callback:
        case TweenKind::Interval: return;
    }
}

}  // namespace engine
