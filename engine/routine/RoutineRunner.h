#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
class Time;

// Steps every started routine once per frame. Owner-less routines are allowed for engine
// services; a component's routines stop with the component.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component* owner);
    bool IsRunning(RoutineHandle handle) const;

    // Resumes routines whose wait is over: the frame phase after Update, or the end of frame.
    void Step();
    void StepEndOfFrame();

    size_t runningCount() const;
    const Time& time() const { return time_; }

private:
    struct Entry {
        uint32_t id;
        Component* owner;
        Routine::Handle root;
        bool running;
        bool stopRequested;
    };

    void Resume(size_t index);
    void Finish(size_t index);
    bool IsDue(const Routine::promise_type& leaf, bool endOfFrame) const;
    void StepPhase(bool endOfFrame);
    void Compact();

    const Time& time_;
    std::vector<Entry> entries_;
    uint32_t nextId_ = 1;
    int stepping_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
