#include "server/http/RateLimiter.h"

#include <algorithm>

#include "server/identity/Crypto.h"
#include "server/storage/RateLimitStore.h"

namespace zuli::server {

bool RateLimiter::AllowShared(const std::string& key) {
    const int64_t nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    try {
        auto tx = shared_->Begin(TxKind::Write);
        tx->NeedNotLastACrash();
        const bool allowed = RateLimitStore::Take(*tx, prefix_ + Sha256Hex(key), rate_, burst_, nowMs);
        // Now and then the buckets idle for an hour go; they would be full again.
        if (++calls_ % 4096 == 0) RateLimitStore::Forget(*tx, nowMs - 3600 * 1000);
        tx->Commit();
        return allowed;
    } catch (const StorageError&) {
        // The call itself meets the same database next and answers its fault.
        return true;
    }
}

bool RateLimiter::Allow(const std::string& key) {
    if (rate_ <= 0) return true;
    if (shared_) return AllowShared(key);
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    if (buckets_.size() > 100000) buckets_.clear();  // a flood of keys must not grow without end
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        const double seconds = std::chrono::duration<double>(now - b.last).count();
        b.tokens = std::min(burst_, b.tokens + seconds * rate_);
        b.last = now;
    }
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

}  // namespace zuli::server
