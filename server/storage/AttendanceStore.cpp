/*
 * Keeps attendance claims as rows, where kind 0 is the daily claim and kind 1 the advertisement
 * claim. Insert writes them; Load rebuilds the history from the newest daily claim and the
 * advertisement claims of its cycle.
 */
#include "server/storage/AttendanceStore.h"

#include <algorithm>

namespace zuli::server::AttendanceStore {

AttendanceHistory Load(Transaction& tx, const std::string& uid) {
    AttendanceHistory h;
    const auto last = tx.QueryOne(
        "SELECT day, cycle, cycle_day FROM attendance_claims WHERE uid = ? AND kind = 0 ORDER BY day DESC LIMIT 1",
        {uid});
    if (!last) return h;
    h.claimedEver = true;
    h.lastDay = last->Int(0);
    h.cycle = static_cast<int32_t>(last->Int(1));
    h.cycleDay = static_cast<int32_t>(last->Int(2));
    // One flag per day up to cycleDay, day 1 at index 0: with cycleDay 3 and advertisement claims
    // on days 1 and 3 the flags are true, false, true. A negative day would become a huge size
    // without the max.
    h.adClaimed.assign(static_cast<size_t>(std::max(h.cycleDay, 0)), false);
    for (const auto& row : tx.Query("SELECT cycle_day FROM attendance_claims WHERE uid = ? AND kind = 1 AND cycle = ?",
                                    {uid, int64_t{h.cycle}})) {
        const int64_t d = row.Int(0);
        if (d >= 1 && d <= h.cycleDay) h.adClaimed[static_cast<size_t>(d - 1)] = true;
    }
    return h;
}

bool Insert(Transaction& tx, const std::string& uid, int64_t day, bool advertisement, int32_t cycle, int32_t cycleDay,
            int64_t now) {
    // A conflicting row makes the insert affect 0 rows, which gives false instead of an error.
    return tx.Execute("INSERT INTO attendance_claims (uid, day, kind, cycle, cycle_day, claimed_at) "
                      "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                      {uid, day, int64_t{advertisement ? 1 : 0}, int64_t{cycle}, int64_t{cycleDay}, now}) == 1;
}

}  // namespace zuli::server::AttendanceStore
