/*
 * Token buckets kept as database rows, each with its token count and the time it was last
 * refilled. Take creates or updates a row in one upsert, and Forget deletes old ones.
 */
#include "server/storage/RateLimitStore.h"

namespace zuli::server::RateLimitStore {

bool Take(Transaction& tx, const std::string& bucket, double rate, double burst, int64_t nowMs) {
    // The refilled count; a clock of another node a little behind refills nothing, never less.
#define ZULI_REFILLED                                                                              \
    "(rate_limits.tokens + (CASE WHEN excluded.at_ms > rate_limits.at_ms THEN excluded.at_ms - " \
    "rate_limits.at_ms ELSE 0 END) * CAST(? AS DOUBLE PRECISION) / 1000.0)"
    // A new bucket starts at burst - 1, this call being paid already. With 0.5 tokens, rate 2 and
    // 400 ms passed, the refill gives 1.3, so 0.3 remains. Below 1 the WHERE skips the update and
    // no row returns.
    return tx
        .QueryOne("INSERT INTO rate_limits (bucket, tokens, at_ms) VALUES (?, CAST(? AS DOUBLE PRECISION), ?) "
                  "ON CONFLICT (bucket) DO UPDATE SET tokens = (CASE WHEN " ZULI_REFILLED
                  " > CAST(? AS DOUBLE PRECISION) THEN CAST(? AS DOUBLE PRECISION) ELSE " ZULI_REFILLED
                  " END) - 1, at_ms = CASE WHEN excluded.at_ms > rate_limits.at_ms THEN excluded.at_ms "
                  "ELSE rate_limits.at_ms END WHERE " ZULI_REFILLED " >= 1 RETURNING tokens",
                  {bucket, burst - 1, nowMs, rate, burst, burst, rate, rate})
        .has_value();
#undef ZULI_REFILLED
}

void Forget(Transaction& tx, int64_t beforeMs) { tx.Execute("DELETE FROM rate_limits WHERE at_ms < ?", {beforeMs}); }

}  // namespace zuli::server::RateLimitStore
