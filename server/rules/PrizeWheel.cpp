/*
 * Works out when a user may turn the prize wheel and draws the prize from a seed. Turn asks Data
 * for today's count and waiting time, refuses on either limit, then makes two draws from one
 * generator: first the prize, then the amount. The same table, seed and state give the same turn,
 * so the order of the draws must stay. Nothing is stored here; the state to save comes back in the
 * turn's after field.
 */
#include "server/rules/PrizeWheel.h"

#include <algorithm>

#include "game/data/SeasonCalendar.h"
#include "game/data/TableManager.h"

namespace zuli::server {

// The state only advances by a fixed step, and the mixing works on a copy. Unsigned wraparound is
// part of the arithmetic.
uint64_t SeededDraw::Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// For bound 10 the limit is the largest multiple of 10 within range, so the top six 64-bit values
// are drawn again and each remainder is equally likely. A bound of 0 would divide by zero; Turn
// passes at least 1.
uint64_t SeededDraw::Below(uint64_t bound) {
    // Rejection keeps the draw uniform for bounds that do not divide 2^64.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x = Next();
    while (x >= limit) x = Next();
    return x % bound;
}

AdData PrizeWheel::Data(const PrizeWheelState& state, int64_t now, int32_t utcOffsetSeconds) const {
    const int64_t today = SeasonCalendar::LocalDay(now, utcOffsetSeconds);
    AdData data;
    // A count from another day reads as 0, but the cooldown below ignores the day and carries over
    // midnight.
    data.view_count = state.day == today ? state.viewCount : 0;
    if (state.lastViewAt > 0) data.at = std::max<int64_t>(0, state.lastViewAt + settings_.cooldownSeconds - now);
    if (data.view_count >= settings_.viewsPerDay) {
        // Subtracting the offset turns local midnight back into Unix time. The later of the two
        // waits wins: 100 s before midnight with 600 s of cooldown left gives 600.
        const int64_t nextDay = (today + 1) * SeasonCalendar::kSecondsPerDay - utcOffsetSeconds;
        data.at = std::max(data.at, nextDay - now);
    }
    return data;
}

RuleResult<WheelTurn> PrizeWheel::Turn(const PrizeWheelState& state, int64_t now, int32_t utcOffsetSeconds,
                                       uint64_t seed) const {
    const AdData data = Data(state, now, utcOffsetSeconds);
    // Must come before the cooldown test, since a used-up day also sets data.at and would
    // otherwise be reported as a cooldown.
    if (data.view_count >= settings_.viewsPerDay)
        return Refuse(RuleError::DailyLimit, "today's prize wheel turns are used up");
    if (data.at > 0) return Refuse(RuleError::Cooldown, "the prize wheel turns again in " + std::to_string(data.at) + " s");

    int64_t total = 0;
    for (const auto& [num, row] : tables_.gacha_table_dailyList.Data) total += std::max(0, row.percent);
    if (total <= 0) return Refuse(RuleError::NotForSale, "the prize wheel has no prizes");
    SeededDraw draw(seed);
    int64_t pick = static_cast<int64_t>(draw.Below(static_cast<uint64_t>(total)));
    const gacha_table_dailyRow* won = nullptr;
    // With weights 50, 30, 20 and a pick of 60, the first row leaves 10 and the second goes below
    // zero and wins. Since pick is below total, a row is always found, provided both loops treat
    // negative weights as 0.
    for (const auto& [num, row] : tables_.gacha_table_dailyList.Data) {
        pick -= std::max(0, row.percent);
        if (pick < 0) {
            won = &row;
            break;
        }
    }
    WheelTurn turn;
    turn.resultId = won->num;
    turn.itemId = won->itemId;
    const int32_t low = std::min(won->mincount, won->maxcount);
    const int32_t high = std::max(won->mincount, won->maxcount);
    // The + 1 makes the upper bound reachable: 2 to 4 draws Below(3), giving 2, 3 or 4.
    turn.count = low + static_cast<int32_t>(draw.Below(static_cast<uint64_t>(high - low) + 1));
    const item_defineRow* item = tables_.item_defineList.GetRow(won->itemId);
    turn.delta = CurrencyOfItem(won->itemId, turn.count, item ? item->type : 0);
    turn.after = {SeasonCalendar::LocalDay(now, utcOffsetSeconds), data.view_count + 1, now};
    return turn;
}

}  // namespace zuli::server
