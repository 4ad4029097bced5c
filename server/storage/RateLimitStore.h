#pragma once

#include <cstdint>
#include <string>

#include "server/storage/Storage.h"

namespace zuli::server::RateLimitStore {

// Takes one token from the bucket, refilled at `rate` a second up to `burst`, in one statement
// so that nodes sharing the bucket count each call once; false when none is left.
bool Take(Transaction& tx, const std::string& bucket, double rate, double burst, int64_t nowMs);
// Forgets buckets untouched since `beforeMs` (they would be full again anyway).
void Forget(Transaction& tx, int64_t beforeMs);

}  // namespace zuli::server::RateLimitStore
