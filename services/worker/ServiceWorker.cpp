/*
 * Runs posted jobs one at a time on a single thread, with one mutex guarding the queue and both
 * flags.
 */
#include "services/worker/ServiceWorker.h"

#include <utility>

namespace zuli::services {

ServiceWorker::ServiceWorker() : thread_([this] { Loop(); }) {}

ServiceWorker::~ServiceWorker() { Shutdown(); }

void ServiceWorker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ServiceWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    // A job leaves the queue before it runs, so an empty queue alone does not mean idle.
    idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

void ServiceWorker::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && !thread_.joinable()) return;
        stopping_ = true;
    }
    wake_.notify_one();
    // A thread cannot join itself; after a Shutdown from a job, a later call from outside does the
    // join.
    if (thread_.joinable() && !OnWorker()) thread_.join();
}

void ServiceWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) break;  // stopping with nothing left
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        // Released so that the job can post further jobs.
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace zuli::services
