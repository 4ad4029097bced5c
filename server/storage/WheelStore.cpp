/*
 * Keeps one wheel row per user, changed by compare-and-swap on the state that Load returned.
 */
#include "server/storage/WheelStore.h"

namespace zuli::server::WheelStore {

PrizeWheelState Load(Transaction& tx, const std::string& uid) {
    const auto row = tx.QueryOne("SELECT day, view_count, last_view_at FROM prize_wheel WHERE uid = ?", {uid});
    if (!row) return {};
    return {row->Int(0), static_cast<int32_t>(row->Int(1)), row->Int(2)};
}

bool Store(Transaction& tx, const std::string& uid, const PrizeWheelState& before, const PrizeWheelState& after) {
    // The UPDATE cannot match a missing row, so one is made first.
    tx.Execute("INSERT INTO prize_wheel (uid, day, view_count, last_view_at) VALUES (?, 0, 0, 0) ON CONFLICT DO NOTHING",
               {uid});
    // If two turns both loaded view_count 2, the first stores 3 and the second matches no row and
    // gets false.
    return tx.Execute("UPDATE prize_wheel SET day = ?, view_count = ?, last_view_at = ? "
                      "WHERE uid = ? AND day = ? AND view_count = ? AND last_view_at = ?",
                      {after.day, int64_t{after.viewCount}, after.lastViewAt, uid, before.day,
                       int64_t{before.viewCount}, before.lastViewAt}) == 1;
}

}  // namespace zuli::server::WheelStore
