#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zuli::server {

// Token buckets by key (a session, an address): `rate` calls a second, up to `burst` at once.
// A rate of 0 or less lets everything through. Measured on the steady clock, not the server's
// clock, so a test that moves the server's time does not refill the buckets.
class RateLimiter {
public:
    RateLimiter(double rate, double burst) : rate_(rate), burst_(burst) {}
    bool Allow(const std::string& key);

private:
    struct Bucket {
        double tokens = 0;
        std::chrono::steady_clock::time_point last;
    };
    double rate_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace zuli::server
