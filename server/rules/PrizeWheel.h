#pragma once

#include <cstdint>

#include "server/rules/RuleOutcome.h"

namespace zuli {
class TableManager;
}

namespace zuli::server {

struct PrizeWheelSettings {
    int32_t viewsPerDay = 5;          // the client's `_gachaCount`
    int64_t cooldownSeconds = 600;    // between two turns
};

// What is stored of a user's wheel: the calendar day of the views counted and the last turn.
struct PrizeWheelState {
    int64_t day = 0;
    int32_t viewCount = 0;
    int64_t lastViewAt = 0;  // Unix seconds; 0: never
};

// AD_Data_Response: `at` seconds until the next turn is allowed (0: now), `view_count` turns
// used today. With today's turns used up, `at` runs to the start of the next day.
struct AdData {
    int64_t at = 0;
    int32_t view_count = 0;
};

struct WheelTurn {
    int32_t resultId = 0;  // the pie's `num`, 1-based
    int32_t itemId = 0;
    int32_t count = 0;
    CurrencyDelta delta;
    PrizeWheelState after;
};

// A small deterministic generator (SplitMix64), so a seeded turn is the same everywhere.
class SeededDraw {
public:
    explicit SeededDraw(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // Uniform in [0, bound), bound > 0.
    uint64_t Below(uint64_t bound);

private:
    uint64_t state_;
};

// The advertisement prize wheel of the shop: one turn per advertisement watched, at most
// viewsPerDay a calendar day (server time zone) and cooldownSeconds apart. The pie is drawn
// by the daily wheel table's `percent` weights; the amount between its mincount and maxcount.
class PrizeWheel {
public:
    PrizeWheel(const TableManager& tables, PrizeWheelSettings settings) : tables_(tables), settings_(settings) {}

    AdData Data(const PrizeWheelState& state, int64_t now, int32_t utcOffsetSeconds) const;
    RuleResult<WheelTurn> Turn(const PrizeWheelState& state, int64_t now, int32_t utcOffsetSeconds,
                               uint64_t seed) const;

private:
    const TableManager& tables_;
    PrizeWheelSettings settings_;
};

}  // namespace zuli::server
