/*
 * Runs SVG decoding on a background thread and keeps the results until they are collected. Add
 * queues a job, Loop takes jobs from the front and decodes them with the lock released, and Take
 * hands over what is done. One mutex guards both queues and the busy and stop flags; wake_ tells
 * the thread of work, and finished_ tells waiters that a job has ended.
 */
#include "engine/render/RasterWorker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/render/SpriteCache.h"

namespace engine {

// The stream reads bytes in place, so they must outlive the decoding, and the loader leaves the
// stream open for the close here. For art of 100 by 50 with height 200 and maxSide 300, the scales
// are 3 and 4; 3 wins and gives 300 by 150.
SurfacePtr RasteriseSvg(const std::vector<uint8_t>& bytes, int height, int maxSide) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // Asked for both sides, SDL_image keeps the aspect and takes the smaller scale: so the
    // height decides, unless the art is so wide that its width would pass the limit.
    SurfacePtr surface(height > 0 ? IMG_LoadSizedSVG_RW(rw, maxSide, height) : IMG_LoadSizedSVG_RW(rw, 0, 0));
    SDL_RWclose(rw);
    return surface;
}

// Waiting jobs are dropped, but one under way runs to its end. The join happens outside the lock,
// because Loop needs the mutex to store that last result and see stop_.
RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RasterWorker::Add(Job job, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        // Urgent jobs added one after another run newest first.
        if (urgent)
            jobs_.push_front(std::move(job));
        else
            jobs_.push_back(std::move(job));
        // The new thread blocks on the mutex until this scope ends, then finds the job already
        // queued.
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    wake_.notify_one();
}

void RasterWorker::Take(std::vector<Done>& out) {
    std::lock_guard lock(mutex_);
    for (Done& d : done_) out.push_back(std::move(d));
    done_.clear();
}

void RasterWorker::Finish(int32_t id) {
    std::vector<Job> mine;
    {
        std::lock_guard lock(mutex_);
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            if (it->id != id) {
                ++it;
                continue;
            }
            // Removed under the lock, so the thread can't take the same job as well.
            mine.push_back(std::move(*it));
            it = jobs_.erase(it);
        }
    }
    for (const Job& job : mine) {
        Done done = Run(job);
        std::lock_guard lock(mutex_);
        done_.push_back(std::move(done));
    }
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this, id] { return !(busy_ && busyId_ == id); });
}

// A failed decode still yields a Done with a null surface, so the failure reaches whoever calls
// Take.
RasterWorker::Done RasterWorker::Run(const Job& job) {
    SurfacePtr surface = RasteriseSvg(job.bytes, job.height, SpriteCache::kMaxRasterSide);
    if (surface && job.look) surface = ComposeSized(*surface, job.native, *job.look);
    return Done{job.id, job.height, job.look, std::move(surface)};
}

void RasterWorker::WaitAll() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

bool RasterWorker::idle() {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && !busy_ && done_.empty();
}

void RasterWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        busyId_ = job.id;
        lock.unlock();
        Done done = Run(job);
        lock.lock();
        // The result is stored under the same lock that clears busy_, so a waiter that wakes finds
        // it in done_.
        done_.push_back(std::move(done));
        busy_ = false;
        busyId_ = -1;
        finished_.notify_all();
    }
}

}  // namespace engine
