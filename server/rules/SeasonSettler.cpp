/*
 * Runs a background thread that calls the settle callback once at start and again whenever the
 * clock passes the current season's end. Start launches Run, Poke makes it reread the clock, and
 * Stop ends and joins it. The mutex guards the stop and poke flags and the round counter, while
 * the callback runs without it, so Poke and Rounds need not wait for a settlement.
 */
#include "server/rules/SeasonSettler.h"

#include <algorithm>
#include <chrono>

#include "game/data/SeasonCalendar.h"

namespace zuli::server {

SeasonSettler::SeasonSettler(Clock clock, int32_t utcOffsetSeconds, Settle settle)
    : clock_(std::move(clock)), utcOffsetSeconds_(utcOffsetSeconds), settle_(std::move(settle)) {}

// Joining here is required: destroying a std::thread that is still joinable terminates the
// process.
SeasonSettler::~SeasonSettler() { Stop(); }

void SeasonSettler::Start() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) return;
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
}

void SeasonSettler::Stop() {
    {
        // Setting the flag under the mutex keeps the wake-up from falling between the thread's
        // test and its sleep. The join comes after the lock is released, because Run needs the
        // mutex to see the flag.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SeasonSettler::Poke() {
    {
        std::lock_guard lock(mutex_);
        poked_ = true;
    }
    wake_.notify_all();
}

int64_t SeasonSettler::Rounds() const {
    std::lock_guard lock(mutex_);
    return rounds_;
}

bool SeasonSettler::WaitForRoundAfter(int64_t rounds, int64_t timeoutMs) const {
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return rounds_ > rounds; });
}

void SeasonSettler::Run() {
    // One round at start settles what ended while the server was down.
    int64_t nextEndMs = 0;
    for (;;) {
        const int64_t now = clock_();
        if (now >= nextEndMs) {
            settle_(now);
            const int32_t season = SeasonCalendar::SeasonAt(now / 1000, utcOffsetSeconds_);
            // The first millisecond after the season's last second: a last second of 1000 gives
            // 1001000. It derives from the time read before settling, so an end passed during a
            // long settlement is noticed on the next pass.
            nextEndMs = (SeasonCalendar::SeasonSpanOf(season, utcOffsetSeconds_).last + 1) * 1000;
            std::lock_guard lock(mutex_);
            ++rounds_;
            settled_.notify_all();
        }
        std::unique_lock lock(mutex_);
        if (stop_) return;
        // Sleep towards the end, but look again at least every second: the clock may be moved
        // (a test's, or the machine's after a suspend).
        const int64_t wait = std::clamp<int64_t>(nextEndMs - clock_(), 0, 1000);
        wake_.wait_for(lock, std::chrono::milliseconds(wait), [&] { return stop_ || poked_; });
        // Cleared under the lock that tested it; left set, it would make each later wait return at
        // once.
        poked_ = false;
        if (stop_) return;
    }
}

}  // namespace zuli::server
