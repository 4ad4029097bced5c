#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/storage/Storage.h"

namespace zuli::server {

// Token buckets by key (a session, an address): `rate` calls a second, up to `burst` at once.
// A rate of 0 or less lets everything through. Measured on the steady clock, not the server's
// clock, so a test that moves the server's time does not refill the buckets.
// Given a `shared` database (several nodes on one PostgreSQL), the buckets live there, keyed
// by `prefix` and the hash of the key, so a client spreading its calls over the nodes meets
// one limit; their time is then the machines' clock, which the nodes share.
class RateLimiter {
public:
    RateLimiter(double rate, double burst, Database* shared = nullptr, std::string prefix = "")
        : rate_(rate), burst_(burst), shared_(shared), prefix_(std::move(prefix)) {}
    bool Allow(const std::string& key);

private:
    bool AllowShared(const std::string& key);

    struct Bucket {
        double tokens = 0;
        std::chrono::steady_clock::time_point last;
    };
    double rate_;
    double burst_;
    Database* shared_;
    std::string prefix_;
    std::atomic<uint64_t> calls_{0};
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace zuli::server
