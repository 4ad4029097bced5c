/*
 * Keeps tweens and sequences in fixed chunks of records and runs their life cycle: allocation,
 * per-frame stepping, control by handle, killing and sequence assembly. Top-level tweens are
 * listed in active_, which Update walks, while nested ones are reached through the parent and
 * child links of their sequence. Handles and list entries carry an index and a generation, so a
 * killed record is recognised wherever it is still mentioned. A kill only marks the record and
 * queues it; the queue is emptied when the last Busy scope on the stack closes, so a callback
 * never loses the record it runs from.
 */
#include "engine/tween/TweenManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// No records are made here; the first Allocate calls Grow. The 256 entries cover four chunks of 64
// records, after which Grow raises the capacities itself.
TweenManager::TweenManager() {
    chunks_.reserve(64);
    active_.reserve(256);
    linked_.reserve(256);
    free_.reserve(256);
    pendingFree_.reserve(256);
}

TweenManager::~TweenManager() = default;

TweenManager::Busy::~Busy() {
    // Only the outermost scope flushes. An OnKill that kills another tween opens an inner scope,
    // takes busy_ from 1 to 2 and back, and frees nothing yet.
    if (--m_.busy_ == 0) m_.FlushFrees();
}

// --- Pool ----------------------------------------------------------------------------------

void TweenManager::Grow() {
    const auto first = static_cast<uint32_t>(chunks_.size() * kChunk);
    // The chunk vector may reallocate, but the record arrays it points to never move, so a
    // TweenRecord reference held across an Allocate stays valid.
    chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
    const size_t capacity = chunks_.size() * kChunk;
    // Every record may be in these lists at once; reserving now keeps frees allocation-free.
    free_.reserve(capacity);
    pendingFree_.reserve(capacity);
    // These two lists also hold entries of dead tweens until Update compacts them, so they can
    // outgrow the pool. That is why walks that may run callbacks go by index and use a copy of the
    // entry.
    if (active_.capacity() < capacity) active_.reserve(capacity);
    if (linked_.capacity() < capacity) linked_.reserve(capacity);
    for (uint32_t i = 0; i < kChunk; ++i) chunks_.back()[i].self = first + i;
    // Pushed from high to low, because Allocate takes from the back: the second chunk pushes 127
    // down to 64 and hands out 64 first.
    for (uint32_t i = kChunk; i-- > 0;) free_.push_back(first + i);
}

// Counts on the record being in its default state, either from a new chunk or from Reset. It does
// not touch active_, so a caller making a top-level tween must add the entry itself.
uint32_t TweenManager::Allocate(TweenKind kind) {
    if (free_.empty()) Grow();
    const uint32_t index = free_.back();
    free_.pop_back();
    TweenRecord& r = rec(index);
    r.alive = true;
    r.playing = true;
    r.kind = kind;
    if (kind == TweenKind::Punch || kind == TweenKind::Shake) r.ease = Ease::Linear;
    ++live_;
    return index;
}

// The generation must survive, or a handle from an earlier life could match the next tween in this
// record. The stamp survives so that a guard taken earlier cannot match by chance.
void TweenManager::Reset(TweenRecord& r) {
    // A fresh record, but for what outlives a kill: its place, its generation and its stamp.
    const uint32_t self = r.self, generation = r.generation, stamp = r.stamp;
    r = TweenRecord{};
    r.self = self;
    r.generation = generation;
    r.stamp = stamp;
}

void TweenManager::FlushFrees() {
    // Emptying a callback may run destructors of its captures, which may kill more tweens.
    ++busy_;
    // The size is read again on each pass, so records queued by those destructors are handled in
    // this same loop. The raised busy_ keeps their Busy scopes from starting a second flush inside
    // it.
    for (size_t i = 0; i < pendingFree_.size(); ++i) {
        const uint32_t index = pendingFree_[i];
        Reset(rec(index));
        free_.push_back(index);
    }
    pendingFree_.clear();
    --busy_;
}

void TweenManager::NoteLinked(const TweenRecord& r, const GameObject* object) {
    linked_.push_back({object, r.self, r.generation});
}

TweenRecord* TweenManager::Resolve(uint32_t index, uint32_t generation) {
    if (index >= chunks_.size() * kChunk) return nullptr;
    TweenRecord& r = rec(index);
    return r.alive && r.generation == generation ? &r : nullptr;
}

const TweenRecord* TweenManager::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= chunks_.size() * kChunk) return nullptr;
    const TweenRecord& r = rec(index);
    return r.alive && r.generation == generation ? &r : nullptr;
}

// Control by handle goes through here, which is what makes Kill, Complete, Rewind, Pause and Goto
// do nothing on a nested tween.
TweenRecord* TweenManager::ResolveTop(uint32_t index, uint32_t generation) {
    TweenRecord* r = Resolve(index, generation);
    return r && !r->nested() ? r : nullptr;
}

const TweenRecord& TweenManager::RootOf(const TweenRecord& r) const {
    const TweenRecord* p = &r;
    while (p->nested()) p = &rec(p->parent);
    return *p;
}

// The root is checked as well because a sequence is laid out as a whole: a nested sequence that
// has not started yet may already have its place fixed in a running parent.
bool TweenManager::Fresh(const TweenRecord& r) const { return !r.started && !RootOf(r).started; }

// --- Making tweens -------------------------------------------------------------------------

Tween TweenManager::MakeTween(TweenKind kind, AnyTweenAccess access, TweenValue end, float duration) {
    const uint32_t index = Allocate(kind);
    TweenRecord& r = rec(index);
    r.access = std::move(access);
    r.end = end;
    // A zero, negative or NaN duration fails the comparison and becomes 0.
    r.duration = duration > 0 ? duration : 0;
    active_.push_back({index, r.generation});
    return Tween(this, index, r.generation);
}

Tween TweenManager::MakeTransformTween(TweenKind kind, Transform& transform, TransformChannel channel,
                                       TweenValue end, float duration) {
    Tween t = MakeTween(kind, TransformAccess{&transform, channel}, end, duration);
    TweenRecord& r = rec(t.index_);
    r.writes = &transform.gameObject();
    r.target = &transform;
    // Both the writes field and this entry are needed: OnObjectDestroyed finds the record through
    // linked_, then checks it against link or writes.
    NoteLinked(r, r.writes);
    return t;
}

Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return MakeTween(TweenKind::Value, TweenAccess<float>{std::move(get), std::move(set)}, TweenValue::Of(end),
                     duration);
}
Tween TweenManager::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                       float duration) {
    return MakeTween(TweenKind::Value, TweenAccess<Vector2>{std::move(get), std::move(set)}, TweenValue::Of(end),
                     duration);
}
Tween TweenManager::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                       float duration) {
    return MakeTween(TweenKind::Value, TweenAccess<Vector3>{std::move(get), std::move(set)}, TweenValue::Of(end),
                     duration);
}
Tween TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return MakeTween(TweenKind::Value, TweenAccess<Color>{std::move(get), std::move(set)}, TweenValue::Of(end),
                     duration);
}

Sequence TweenManager::CreateSequence() {
    const uint32_t index = Allocate(TweenKind::Sequence);
    TweenRecord& r = rec(index);
    r.ease = Ease::Linear;
    active_.push_back({index, r.generation});
    return Sequence(this, index, r.generation);
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> f) {
    // The tween has nothing to read or write and lasts 0 seconds, so the delay is the whole wait
    // and completion follows it.
    Tween t = MakeTween(TweenKind::Value, std::monostate{}, {}, 0);
    t.SetDelay(delay).OnComplete(std::move(f));
    return t;
}

// --- Stepping ------------------------------------------------------------------------------

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    {
        Busy busy(*this);
        const size_t count = active_.size();  // made during the walk: next frame
        for (size_t i = 0; i < count; ++i) {
            // Copied, since a callback inside Step can add a tween and reallocate active_.
            const Entry e = active_[i];
            TweenRecord& r = rec(e.index);
            if (!r.alive || r.generation != e.generation || r.nested()) continue;
            Step(r, r.unscaled ? unscaledDeltaTime : deltaTime);
        }
    }
    // Compaction waits until the Busy scope has closed, so no callback of the walk can see the
    // lists half packed. Adopted tweens leave active_ here, as their sequence now drives them.
    size_t kept = 0;
    for (const Entry& e : active_) {
        const TweenRecord& r = rec(e.index);
        if (r.alive && r.generation == e.generation && !r.nested()) active_[kept++] = e;
    }
    active_.resize(kept);
    kept = 0;
    for (const LinkEntry& e : linked_) {
        const TweenRecord& r = rec(e.index);
        // Nested tweens stay in this list, unlike in active_, so they can still be muted. An entry
        // whose object is no longer the record's link or writes is dropped.
        if (r.alive && r.generation == e.generation && (r.link == e.object || r.writes == e.object)) linked_[kept++] = e;
    }
    linked_.resize(kept);
}

void TweenManager::OnObjectDestroyed(const GameObject& object) {
    if (linked_.empty()) return;
    Busy busy(*this);
    // By index: an OnKill heard here may link new tweens.
    for (size_t i = 0; i < linked_.size(); ++i) {
        const LinkEntry e = linked_[i];
        if (e.object != &object) continue;
        TweenRecord& r = rec(e.index);
        if (!r.alive || r.generation != e.generation || (r.link != &object && r.writes != &object)) continue;
        if (r.nested()) {
            // The record stays in place because its sequence owns it and its timeline counts on
            // it.
            r.muted = true;
        } else {
            KillRecord(r);
        }
    }
}

// --- Control -------------------------------------------------------------------------------

void TweenManager::KillRecord(TweenRecord& r) {
    if (!r.alive) return;
    Busy busy(*this);
    // The record is retired before onKill runs, so a callback that kills the same tween through
    // its handle finds nothing and OnKill fires once. The new stamp also makes any guard on this
    // tween fail.
    r.alive = false;
    r.playing = false;
    ++r.generation;
    ++r.stamp;
    --live_;
    ReleaseChildren(r);
    pendingFree_.push_back(r.self);
    if (r.onKill && !r.muted) r.onKill();
}

void TweenManager::ReleaseChildren(TweenRecord& r) {
    // Nested tweens belong to the sequence and go silently with it.
    for (uint32_t c = r.firstChild; c != kNoTween;) {
        TweenRecord& child = rec(c);
        const uint32_t next = child.next;
        if (child.alive) {
            child.alive = false;
            ++child.generation;
            --live_;
            // Goes down the whole tree, so handles on tweens inside nested sequences are retired
            // too.
            ReleaseChildren(child);
            pendingFree_.push_back(c);
        }
        c = next;
    }
}

void TweenManager::Kill(uint32_t index, uint32_t generation, bool complete) {
    TweenRecord* r = ResolveTop(index, generation);
    if (!r) return;
    Busy busy(*this);
    if (complete && !r->complete) CompleteRecord(*r);
    // Completing may already have killed the tween, through auto-kill or a callback. The record
    // cannot be reused while busy is held, so this check is enough to avoid a second kill.
    if (r->alive && r->generation == generation) KillRecord(*r);
}

void TweenManager::Complete(uint32_t index, uint32_t generation) {
    TweenRecord* r = ResolveTop(index, generation);
    if (!r || r->complete) return;
    Busy busy(*this);
    CompleteRecord(*r);
}

void TweenManager::CompleteRecord(TweenRecord& r) {
    // Raising the stamp first invalidates the guard of a step already running on this tween, for
    // example when its own OnUpdate calls Complete. The new guard then takes the raised stamp and
    // fails if a later control call changes it again.
    ++r.stamp;
    const StepGuard guard{&r, r.generation, r.stamp};
    r.delayLeft = 0;
    if (!r.started && !Startup(r, true, guard)) return;
    Place end;
    end.end = true;
    // Loop indices count from 0, so a tween of 3 loops ends in loop 2. An endless one has no last
    // loop and ends in the current one.
    end.loop = r.endless() ? r.loop : r.loops - 1;
    end.position = r.duration;
    if (!MoveTo(r, end, true, true, guard)) return;
    if (r.autoKill) KillRecord(r);
}

void TweenManager::Rewind(uint32_t index, uint32_t generation, bool andPlay) {
    TweenRecord* r = ResolveTop(index, generation);
    if (!r) return;
    Busy busy(*this);
    ++r->stamp;
    const StepGuard guard{r, r->generation, r->stamp};
    // A tween that never started has written no value, so there is nothing to put back.
    if (r->started) {
        Place before;
        before.before = true;
        if (!MoveTo(*r, before, false, false, guard)) return;
    }
    r->loop = 0;
    r->position = 0;
    r->complete = false;
    // Set after the move, so the delay counts in full again whether the tween had started or not.
    r->delayLeft = r->delay;
    r->playing = andPlay;
}

void TweenManager::Pause(uint32_t index, uint32_t generation, bool playing) {
    // Serves both Pause and Play. It leaves the stamp alone, so a step in progress is not cut
    // short.
    if (TweenRecord* r = ResolveTop(index, generation)) r->playing = playing;
}

void TweenManager::Goto(uint32_t index, uint32_t generation, float time, bool andPlay) {
    TweenRecord* r = ResolveTop(index, generation);
    if (!r) return;
    Busy busy(*this);
    ++r->stamp;
    const StepGuard guard{r, r->generation, r->stamp};
    r->delayLeft = 0;
    if (!r->started && !Startup(*r, false, guard)) return;
    // The first flag silences callbacks on the way, while the second still lets completion be
    // reported.
    if (!MoveTo(*r, PlaceAt(*r, time), false, true, guard)) return;
    // On reaching the end andPlay is ignored: the tween is killed or, with auto-kill off, kept as
    // complete.
    if (r->complete) {
        if (r->autoKill) KillRecord(*r);
        return;
    }
    r->playing = andPlay;
}

// The count is taken up front, so tweens made by callbacks are spared. A tween killed by another's
// callback before its turn no longer resolves and is not counted: if A's OnKill kills B, the
// result is 1. A null target matches tweens that were never given one.
int TweenManager::Kill(const void* target, bool complete) {
    Busy busy(*this);
    int killed = 0;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry e = active_[i];
        const TweenRecord* r = ResolveTop(e.index, e.generation);
        if (!r || r->target != target) continue;
        Kill(e.index, e.generation, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Complete(const void* target) {
    Busy busy(*this);
    int completed = 0;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry e = active_[i];
        const TweenRecord* r = ResolveTop(e.index, e.generation);
        if (!r || r->target != target || r->complete) continue;
        Complete(e.index, e.generation);
        ++completed;
    }
    return completed;
}

bool TweenManager::IsTweening(const void* target) const {
    for (const Entry& e : active_) {
        const TweenRecord* r = Resolve(e.index, e.generation);
        // A tween still waiting out its delay counts, since it is playing from the moment it is
        // made; a paused one does not.
        if (r && !r->nested() && r->target == target && r->playing && !r->complete) return true;
    }
    return false;
}

void TweenManager::KillAll(bool complete) {
    Busy busy(*this);
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) Kill(active_[i].index, active_[i].generation, complete);
}

// --- Sequence building ---------------------------------------------------------------------

void TweenManager::Adopt(TweenRecord& s, TweenRecord& c) {
    // Setting the parent is what makes the record nested, which takes it out of Update's walk and
    // out of reach of ResolveTop.
    c.parent = s.self;
    c.prev = s.lastChild;
    c.next = kNoTween;
    if (s.lastChild != kNoTween) {
        rec(s.lastChild).next = c.self;
    } else {
        s.firstChild = c.self;
    }
    s.lastChild = c.self;
}

void TweenManager::AddToSequence(uint32_t index, uint32_t generation, const TweenHandle& child,
                                 SequencePlacement placement, float time) {
    TweenRecord* s = Resolve(index, generation);
    if (!s || s->kind != TweenKind::Sequence || !Fresh(*s) || child.manager_ != this) return;
    TweenRecord* c = Resolve(child.index_, child.generation_);
    if (!c || c == s || c->nested() || c->started) return;
    // Walks up from the sequence to its root. If A holds B, adding A to B finds A as B's parent
    // and stops, as the links would otherwise form a ring.
    for (const TweenRecord* p = s; p->nested(); p = &rec(p->parent))
        if (p->parent == c->self) return;  // a sequence inside itself
    c->placement = placement;
    c->anchor = time > 0 ? time : 0;
    // A sequence needs a finite length, so an endless child plays once.
    if (c->loops < 0) c->loops = 1;
    Adopt(*s, *c);
}

void TweenManager::AddToSequence(uint32_t index, uint32_t generation, TweenKind kind, float time,
                                 SequencePlacement placement, std::function<void()> callback) {
    TweenRecord* s = Resolve(index, generation);
    if (!s || s->kind != TweenKind::Sequence || !Fresh(*s)) return;
    const uint32_t c = Allocate(kind);
    TweenRecord& r = rec(c);
    r.placement = placement;
    // An interval keeps its time as a length, a callback as a position. Neither enters active_,
    // but both count as live records until their sequence is killed.
    if (kind == TweenKind::Interval) {
        r.duration = time > 0 ? time : 0;
    } else {
        r.anchor = time > 0 ? time : 0;
    }
    r.onComplete = std::move(callback);
    Adopt(rec(index), r);
}

void TweenManager::Layout(TweenRecord& s) {
    float tail = 0;
    float last = 0;
    for (uint32_t c = s.firstChild; c != kNoTween; c = rec(c).next) {
        TweenRecord& k = rec(c);
        // Inner sequences come first, since their duration is needed for the end computed below.
        if (k.kind == TweenKind::Sequence) Layout(k);
        if (k.loops < 0) k.loops = 1;
        float base = tail;
        if (k.placement == SequencePlacement::Join) base = last;
        if (k.placement == SequencePlacement::Insert) base = k.anchor;
        const bool timed = k.kind != TweenKind::Callback && k.kind != TweenKind::Interval;
        k.place = base + (timed ? k.delay : 0);
        // The base is kept without the delay. Append A (1 s), Join B (delay 0.5, 2 s), Append C: A
        // sits at 0, B at 0.5 and ends at 2.5, so C starts at 2.5. Another Join right after B
        // would count from 0, not 0.5.
        last = base;
        const float end = k.place + Full(k);
        // An insert in the middle leaves the tail alone; one that ends past it makes the sequence
        // longer, and later appends follow it.
        if (end > tail) tail = end;
    }
    s.duration = tail;
}

void TweenManager::SortChildren(TweenRecord& s) {
    // Stable insertion sort by place; lists are short and this runs once per sequence.
    uint32_t c = s.firstChild;
    // The list is emptied and rebuilt in place by relinking, so next must be read before the links
    // of a record are overwritten. The scan runs from the tail and passes only strictly later
    // places, so children at the same time keep the order they were added in: places 0, 2, 1, 1
    // become 0, 1, 1, 2 with the two 1s unswapped.
    s.firstChild = s.lastChild = kNoTween;
    while (c != kNoTween) {
        TweenRecord& k = rec(c);
        const uint32_t next = k.next;
        uint32_t after = s.lastChild;
        while (after != kNoTween && rec(after).place > k.place) after = rec(after).prev;
        k.prev = after;
        if (after == kNoTween) {
            k.next = s.firstChild;
            s.firstChild = c;
        } else {
            k.next = rec(after).next;
            rec(after).next = c;
        }
        if (k.next != kNoTween) {
            rec(k.next).prev = c;
        } else {
            s.lastChild = c;
        }
        if (k.kind == TweenKind::Sequence) SortChildren(k);
        c = next;
    }
}

}  // namespace engine
