/*
 * Passes jobs to the bound queue, or holds them in a list until one is bound. One mutex guards
 * both the queue pointer and the list.
 */
#include "game/frame/utilities/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/JobQueue.h"

namespace zuli {

namespace {

struct Binding {
    std::mutex mutex;
    engine::JobQueue* jobs = nullptr;
    std::vector<std::function<void()>> waiting;  // added while no game thread was bound
};

Binding& TheBinding() {
    static Binding binding;
    return binding;
}

}  // namespace

void MainThreadQueue::AddJob(std::function<void()> action) {
    if (!action) return;
    Binding& b = TheBinding();
    std::lock_guard<std::mutex> lock(b.mutex);
    if (b.jobs) b.jobs->Post(std::move(action));
    else b.waiting.push_back(std::move(action));
}

void MainThreadQueue::Bind(engine::JobQueue* jobs) {
    Binding& b = TheBinding();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.jobs = jobs;
    if (!jobs) return;
    // Posted under the lock, so a job added meanwhile from another thread queues up behind the
    // waiting ones.
    for (std::function<void()>& job : b.waiting) jobs->Post(std::move(job));
    b.waiting.clear();
}

}  // namespace zuli
