#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Quoted.h"
#include "game/data/RateData.h"
#include "tools/content_check/ContentReport.h"

namespace zuli::content {

// The weights of a rate set, recovered from its running sums.
inline std::vector<int32_t> RatesOf(const RateSet& set) {
    std::vector<int32_t> rates;
    int32_t previous = 0;
    for (const RateData& entry : set.Rate) {
        // Sums of 10, 30 and 60 give weights of 10, 20 and 30; an empty set gives an empty list.
        rates.push_back(entry.PatternRate - previous);
        previous = entry.PatternRate;
    }
    return rates;
}

// A rate set that can draw: built from lists of one length, every weight positive.
inline bool CheckRateSet(ContentReport& report, std::string_view table, long long row, std::string_view idsColumn,
                         const RateSet& set) {
    if (set.Rate.empty()) {
        report.Error(table, row, idsColumn, "ids and rates are empty or differ in length, so nothing is ever drawn");
        return false;
    }
    // The loop goes on after a bad weight, so one run reports each of them: sums of 10, 10, 5 give
    // weights 10, 0, -5 and two errors.
    bool ok = true;
    const std::vector<int32_t> rates = RatesOf(set);
    for (size_t i = 0; i < rates.size(); ++i) {
        if (rates[i] <= 0) {
            report.Error(table, row, "rates",
                         "weight " + std::to_string(rates[i]) + " of id " + std::to_string(set.Rate[i].PatternIdx) +
                             " is not positive");
            ok = false;
        }
    }
    return ok;
}

// The level tables draw by exact match: a pick names an entry only when it equals the entry's
// running sum, so a weight above 1 leaves picks that spawn nothing.
inline void CheckExactMatchRates(ContentReport& report, std::string_view table, long long row, const RateSet& set) {
    const std::vector<int32_t> rates = RatesOf(set);
    for (size_t i = 0; i < rates.size(); ++i) {
        if (rates[i] > 1) {
            report.Error(table, row, "rates",
                         "weight " + std::to_string(rates[i]) + " of id " + std::to_string(set.Rate[i].PatternIdx) +
                             " is above 1, so some draws of this exact-match table spawn nothing");
        }
    }
}


}  // namespace zuli::content
