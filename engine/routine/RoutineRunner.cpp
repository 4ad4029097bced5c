/*
 * Keeps started coroutines in a list and resumes those whose wait is over. Start runs a routine up
 * to its first wait, where SuspendOn notes on the promise what it waits for; Step and
 * StepEndOfFrame test that note through IsDue and hand due entries to Resume. An ended or stopped
 * routine goes through Finish, which destroys the frame but leaves an empty entry for Compact to
 * erase later. A routine stopped during its own run is only flagged, and Resume finishes it when
 * control comes back.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineFramePool.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }

// The size picks the free list, so it has to be the one the frame was allocated with.
void Routine::promise_type::operator delete(void* p, std::size_t size) { RoutineFramePool::Free(p, size); }

void Routine::promise_type::unhandled_exception() {
    // A throwing routine ends; the game goes on.
    try {
        // Rethrows the exception being handled, so the handlers below can sort it by type.
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "routine ended by exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "routine ended by an unknown exception\n");
    }
}

namespace detail {

void SuspendOn(Routine::Handle h, RoutineWait wait, double seconds) {
    Routine::promise_type& p = h.promise();
    Routine::promise_type& root = *p.root;
    // The root remembers the coroutine that suspended last, so Resume continues that one directly
    // and not the root awaiting it.
    root.leaf = h;
    p.wait = wait;
    // Clears what an earlier wait left. An Until wait has to set its predicate after this call, as
    // IsDue takes a null one as not due.
    p.predicate = nullptr;
    p.predicateContext = nullptr;
    const Time& time = root.runner->time();
    p.suspendFrame = time.frameCount();
    // Stored as an end time: 2 seconds begun at time 10.5 give 12.5. The two clocks differ, so
    // IsDue must compare with the same one.
    if (wait == RoutineWait::Seconds) p.until = time.time() + seconds;
    if (wait == RoutineWait::SecondsRealtime) p.until = time.unscaledTime() + seconds;
}

}  // namespace detail

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_)
        if (e.root) e.root.destroy();
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    h.promise().runner = this;
    h.promise().root = &h.promise();
    h.promise().leaf = h;
    const uint32_t id = nextId_++;
    // Id 0 is never handed out: after 4294967295 the counter wraps to 0 and moves on to 1.
    if (nextId_ == 0) nextId_ = 1;
    entries_.push_back({id, owner, h, false, false});
    // Counted before the first run, because a routine that ends at once is counted down again in
    // Finish.
    if (owner) ++owner->routineCount_;
    Resume(entries_.size() - 1);
    if (stepping_ == 0) Compact();
    return {id};
}

void RoutineRunner::Resume(size_t index) {
    entries_[index].running = true;
    Routine::Handle leaf = entries_[index].root.promise().leaf;
    leaf.promise().wait = RoutineWait::None;
    leaf.resume();
    // The vector may have grown during the resume; index stays valid.
    Entry& e = entries_[index];
    e.running = false;
    if (e.stopRequested || e.root.promise().done) Finish(index);
}

void RoutineRunner::Finish(size_t index) {
    Entry& e = entries_[index];
    if (!e.root) return;
    Routine::Handle root = e.root;
    // Emptied before the destroy below: destructors in the frame may call back into the runner,
    // and must find this entry already ended.
    e.root = {};
    if (e.owner) --e.owner->routineCount_;
    e.owner = nullptr;
    needsCompact_ = true;
    root.destroy();  // destroys awaited children with it
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id != handle.id || !e.root) continue;
        if (e.running)
            e.stopRequested = true;  // destroyed once it is back from its resume
        else
            Finish(i);
        break;
    }
    if (stepping_ == 0) Compact();
}

void RoutineRunner::StopAll(Component* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.owner != owner || !e.root) continue;
        if (e.running)
            e.stopRequested = true;
        else
            Finish(i);
    }
    if (stepping_ == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (const Entry& e : entries_)
        if (e.id == handle.id) return e.root && !e.stopRequested;
    return false;
}

size_t RoutineRunner::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return e.root && !e.stopRequested; }));
}

bool RoutineRunner::IsDue(const Routine::promise_type& leaf, bool endOfFrame) const {
    // Needs no frame check: a step visits an entry once, so a routine waiting for the end of frame
    // again stays until the next StepEndOfFrame.
    if (endOfFrame) return leaf.wait == RoutineWait::EndOfFrame;
    // A wait of 0 seconds begun in frame 10 is thus first due in frame 11.
    if (leaf.suspendFrame >= time_.frameCount()) return false;  // every wait lasts into a later frame
    switch (leaf.wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame: return true;
        case RoutineWait::EndOfFrame: return false;
        case RoutineWait::Seconds: return time_.time() >= leaf.until;
        case RoutineWait::SecondsRealtime: return time_.unscaledTime() >= leaf.until;
        case RoutineWait::Until: return leaf.predicate && leaf.predicate(leaf.predicateContext);
    }
    return false;
}

void RoutineRunner::StepPhase(bool endOfFrame) {
    ++stepping_;
    const size_t count = entries_.size();  // routines started during the step wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.root || e.running || e.stopRequested) continue;
        if (IsDue(e.root.promise().leaf.promise(), endOfFrame)) Resume(i);
    }
    --stepping_;
    if (stepping_ == 0) Compact();
}

void RoutineRunner::Step() { StepPhase(false); }

void RoutineRunner::StepEndOfFrame() { StepPhase(true); }

// Erasing shifts the indexes of later entries, so StepPhase holds this back until the outermost
// step has left its loop.
void RoutineRunner::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.root; }),
                   entries_.end());
}

}  // namespace engine
