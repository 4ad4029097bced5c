/*
 * Decides from a player's attendance history what the calendar shows and which reward may be
 * claimed today. View builds the display, while ClaimDay and ClaimAdvertisement either refuse or
 * pass the chosen cycle and day to Claim, which looks up the item and its currency. Nothing is
 * stored here: the history stays unchanged and the caller has to record the claim.
 */
#include "server/rules/AttendanceRules.h"

#include <algorithm>
#include <iterator>

#include "game/data/TableManager.h"

namespace zuli::server {

namespace {

// A cycle day is a position in the table's order, not a row key: day 1 is the first row. Days
// outside the table give null.
const attendanceRow* RowOfDay(const TableManager& tables, int32_t cycleDay) {
    const auto& data = tables.attendanceList.Data;
    if (cycleDay < 1 || static_cast<size_t>(cycleDay) > data.size()) return nullptr;
    return &std::next(data.begin(), cycleDay - 1)->second;
}

// A reward type for the answer from the currency the item puts in the wallet.
int32_t RewardTypeOf(const CurrencyDelta& delta) {
    // The first currency that is not zero decides, so a delta with both coin and pcash counts as
    // type 1.
    if (delta.coin != 0) return 1;
    if (delta.pcash != 0) return 2;
    if (delta.fcash != 0) return 5;
    return 0;
}

}  // namespace

int32_t AttendanceRules::CycleLength() const { return static_cast<int32_t>(tables_.attendanceList.Data.size()); }

AttendanceView AttendanceRules::View(const AttendanceHistory& history, int64_t today) const {
    const int32_t n = CycleLength();
    AttendanceView view;
    view.reward.assign(n, false);
    view.ad_reward.assign(n, false);
    // Using >= keeps the day claimed if the clock steps back, so it cannot be taken twice.
    const bool claimedToday = history.claimedEver && history.lastDay >= today;
    // A finished cycle stays visible for the rest of its last day; from the next day the view is
    // empty again and points to day 1.
    if (!history.claimedEver || (!claimedToday && history.cycleDay >= n)) {
        view.day_count = n > 0 ? 1 : 0;
        return view;
    }
    const int32_t done = std::min(history.cycleDay, n);
    for (int32_t i = 0; i < done; ++i) view.reward[i] = true;
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(history.adClaimed.size()); ++i)
        view.ad_reward[i] = history.adClaimed[i];
    // With three days done, day_count is 3 if today's is among them and 4 if it is still to be
    // claimed.
    view.day_count = claimedToday ? done : done + 1;
    return view;
}

RuleResult<AttendanceClaim> AttendanceRules::ClaimDay(const AttendanceHistory& history, int64_t today) const {
    const int32_t n = CycleLength();
    if (n == 0) return Refuse(RuleError::NotForSale, "no attendance calendar");
    if (history.claimedEver && history.lastDay >= today)
        return Refuse(RuleError::AlreadyClaimed, "today's attendance reward was already taken");
    if (!history.claimedEver) return Claim(1, 1, false);
    // On a 7-day calendar, day 7 of cycle 2 is followed by day 1 of cycle 3. Missed days do not
    // reset the count; the next claim continues from the last one.
    if (history.cycleDay >= n) return Claim(history.cycle + 1, 1, false);
    return Claim(history.cycle, history.cycleDay + 1, false);
}

RuleResult<AttendanceClaim> AttendanceRules::ClaimAdvertisement(const AttendanceHistory& history,
                                                                int64_t today) const {
    if (!history.claimedEver || history.lastDay < today)
        return Refuse(RuleError::NotYet, "today's attendance reward comes before its advertisement reward");
    // A cycleDay of 0 wraps to a huge index, fails the size test and is then refused by RowOfDay.
    const size_t index = static_cast<size_t>(history.cycleDay - 1);
    if (index < history.adClaimed.size() && history.adClaimed[index])
        return Refuse(RuleError::AlreadyClaimed, "today's advertisement reward was already taken");
    if (!RowOfDay(tables_, history.cycleDay)) return Refuse(RuleError::NotForSale, "no such attendance day");
    return Claim(history.cycle, history.cycleDay, true);
}

AttendanceClaim AttendanceRules::Claim(int32_t cycle, int32_t cycleDay, bool advertisement) const {
    AttendanceClaim claim;
    claim.cycle = cycle;
    claim.cycleDay = cycleDay;
    const attendanceRow* row = RowOfDay(tables_, cycleDay);
    if (!row) return claim;
    claim.itemId = advertisement ? row->ad_item_id : row->item_id;
    claim.count = advertisement ? row->ad_item_value : row->item_value;
    // An item missing from the table is passed on as type 0. The delta must be computed before the
    // reward, whose type is derived from it.
    const item_defineRow* item = tables_.item_defineList.GetRow(claim.itemId);
    claim.delta = CurrencyOfItem(claim.itemId, claim.count, item ? item->type : 0);
    claim.reward = {RewardTypeOf(claim.delta), claim.itemId, claim.count};
    return claim;
}

}  // namespace zuli::server
