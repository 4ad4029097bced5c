#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace zuli::server {

// Settles every ended season at its end, whether or not a request comes then: a thread that
// sleeps until the current season's last second has passed (by the server's clock, which a
// test may replace) and then calls `settle(now)`. Requests settle too, so a server that was
// down at a season's end catches up at start and on the first ranking call.
class SeasonSettler {
public:
    using Clock = std::function<int64_t()>;  // Unix milliseconds
    using Settle = std::function<void(int64_t nowMs)>;

    SeasonSettler(Clock clock, int32_t utcOffsetSeconds, Settle settle);
    ~SeasonSettler();
    SeasonSettler(const SeasonSettler&) = delete;
    SeasonSettler& operator=(const SeasonSettler&) = delete;

    void Start();
    void Stop();
    // Look at the clock again now: an injected clock was moved.
    void Poke();
    // How many times the thread has settled, for tests that wait for it.
    int64_t Rounds() const;
    // Waits until the thread has settled more than `rounds` times (or `timeoutMs` passed).
    bool WaitForRoundAfter(int64_t rounds, int64_t timeoutMs) const;

private:
    void Run();

    Clock clock_;
    int32_t utcOffsetSeconds_;
    Settle settle_;
    mutable std::mutex mutex_;
    mutable std::condition_variable wake_;
    mutable std::condition_variable settled_;
    bool stop_ = false;
    bool poked_ = false;
    int64_t rounds_ = 0;
    std::thread thread_;
};

}  // namespace zuli::server
