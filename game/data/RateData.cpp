/*
 * Builds weighted sets from id and rate lists and draws from them. Rates are turned into running
 * sums once, while the row is read, so a draw needs one random number and a scan for the first sum
 * that reaches it.
 */
#include "game/data/RateData.h"

#include <limits>

#include "engine/core/Random.h"
#include "game/data/RowReader.h"

namespace zuli {

// With sums 10, 30, 60, pick 10 gives the first id, 11 the second and 60 the third. An entry with
// rate 0 repeats the sum before it and is not chosen.
int32_t RateSet::PatternFor(int32_t pick) const {
    for (const RateData& entry : Rate) {
        if (entry.PatternRate >= pick) return entry.PatternIdx;
    }
    return 0;
}

int32_t RateSet::Draw(engine::Random& random) const {
    if (TotalRate <= 0 || Rate.empty()) return 0;
    // The range starts at 0 and leaves out TotalRate; adding 1 moves the pick to 1 to TotalRate,
    // as PatternFor expects.
    return PatternFor(random.Range(0, TotalRate) + 1);
}

std::optional<RateSet> GetRateData(const std::vector<int32_t>& _id, const std::vector<int32_t>& _rate) {
    RateSet set;
    if (_id.size() != _rate.size() || _id.empty()) return set;
    set.Rate.reserve(_id.size());
    // The sum is kept in 64 bits and checked after each entry, so an overflow is noticed before
    // the value is narrowed.
    int64_t total = 0;
    for (size_t i = 0; i < _id.size(); ++i) {
        total += _rate[i];
        if (total > std::numeric_limits<int32_t>::max() || total < std::numeric_limits<int32_t>::min()) {
            return std::nullopt;
        }
        set.Rate.push_back(RateData{_id[i], static_cast<int32_t>(total)});
    }
    set.TotalRate = static_cast<int32_t>(total);
    return set;
}

RateSet ReadRateSet(RowReader& reader, std::string_view idsColumn, std::string_view ratesColumn) {
    const std::vector<int32_t> ids = reader.IntList(idsColumn);
    const std::vector<int32_t> rates = reader.IntList(ratesColumn);
    if (!reader.Ok()) return {};
    std::optional<RateSet> set = GetRateData(ids, rates);
    if (!set) {
        // The rates column was read last, so the error message names that one.
        reader.Fail("the rates add up past the 32-bit range");
        return {};
    }
    return std::move(*set);
}

}  // namespace zuli
