/*
 * Collects jobs under a mutex and runs them in batches outside it, so a job may itself call Post
 * without deadlock.
 */
#include "engine/core/JobQueue.h"

namespace engine {

void JobQueue::Post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(job));
}

void JobQueue::RunAll() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        running_.swap(pending_);
    }
    for (auto& job : running_) job();
    running_.clear();
}

bool JobQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
