#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace zuli {

class RowReader;

struct RateData {
    int32_t PatternIdx = 0;
    int32_t PatternRate = 0;  // running sum of the rates up to and including this entry
};

// A weighted choice over ids, built from an id list and a rate list of a table row.
struct RateSet {
    int32_t TotalRate = 0;
    std::vector<RateData> Rate;

    // The id of the first entry whose running sum reaches pick (1 to TotalRate), or 0.
    int32_t PatternFor(int32_t pick) const;
    // Every weighted table draw: a pick uniform over 1 to TotalRate names the first entry that
    // reaches it, so each id comes up in proportion to its rate. 0 only for an empty set,
    // which callers take as no spawn.
    int32_t Draw(engine::Random& random) const;
};

using MissileRateData = RateSet;
using obstacleRateData = RateSet;
using friendRateData = RateSet;
using triggerRateData = RateSet;

// Lists of different lengths, or empty ones, give an empty set; nothing when the rates add up
// past the 32-bit range.
std::optional<RateSet> GetRateData(const std::vector<int32_t>& _id, const std::vector<int32_t>& _rate);

// Reads the id and rate list columns of a row and builds their set.
RateSet ReadRateSet(RowReader& reader, std::string_view idsColumn, std::string_view ratesColumn);

}  // namespace zuli
