#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zuli::server {

// Up to `max` open connections of a backend, handed out one call at a time; a call waits
// when all are out. `open` makes a new one (and throws StorageError when it cannot).
template <typename C>
class ConnectionPool {
public:
    ConnectionPool(size_t max, std::function<std::unique_ptr<C>()> open)
        : max_(max < 1 ? 1 : max), open_(std::move(open)) {}

    std::unique_ptr<C> Acquire() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!free_.empty()) {
                auto c = std::move(free_.back());
                free_.pop_back();
                return c;
            }
            if (opened_ < max_) {
                ++opened_;
                lock.unlock();
                try {
                    return open_();
                } catch (...) {
                    std::lock_guard again(mutex_);
                    --opened_;
                    throw;
                }
            }
            freed_.wait(lock);
        }
    }

    // Hands a connection back; a null one (dropped as broken) makes room for a new one.
    void Release(std::unique_ptr<C> connection) {
        {
            std::lock_guard lock(mutex_);
            if (connection) free_.push_back(std::move(connection));
            else --opened_;
        }
        freed_.notify_one();
    }

private:
    size_t max_;
    std::function<std::unique_ptr<C>()> open_;
    size_t opened_ = 0;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<C>> free_;
};

}  // namespace zuli::server
