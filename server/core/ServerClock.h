#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace zuli::server {

// The server's time in Unix seconds; tests hand in a ManualClock and move it.
class ServerClock {
public:
    virtual ~ServerClock() = default;
    virtual int64_t NowSeconds() const = 0;
};

class SystemClock final : public ServerClock {
public:
    int64_t NowSeconds() const override {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

class ManualClock final : public ServerClock {
public:
    explicit ManualClock(int64_t now) : now_(now) {}
    int64_t NowSeconds() const override { return now_.load(); }
    void Set(int64_t now) { now_.store(now); }
    void Advance(int64_t seconds) { now_.fetch_add(seconds); }

private:
    std::atomic<int64_t> now_;
};

}  // namespace zuli::server
