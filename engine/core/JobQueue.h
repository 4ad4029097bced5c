#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the game thread from other threads (HTTP answers, service callbacks); run
// once per frame, in the order posted.
class JobQueue {
public:
    void Post(std::function<void()> job);
    // Runs every job posted before the call; jobs posted while running wait for the next frame.
    void RunAll();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine
