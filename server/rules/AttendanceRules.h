#pragma once

#include <cstdint>
#include <vector>

#include "server/rules/RuleOutcome.h"

namespace zuli {
class TableManager;
}

namespace zuli::server {

// What is stored of a user's attendance: the last day claimed (a calendar day of the server's
// time zone, days since 1970-01-01; none before the first claim), the cycle it belongs to and
// its place in that cycle, and which days of that cycle had their advertisement reward.
struct AttendanceHistory {
    bool claimedEver = false;
    int64_t lastDay = 0;
    int32_t cycle = 0;
    int32_t cycleDay = 0;         // 1-based day of the cycle of the last claim
    std::vector<bool> adClaimed;  // per cycle day, index cycleDay - 1
};

// The user save's attendance record for today (Part "UserAttendance_Data").
struct AttendanceView {
    int32_t day_count = 0;
    std::vector<bool> reward;
    std::vector<bool> ad_reward;
};

// A claim to store: the cycle and day it books, what it grants.
struct AttendanceClaim {
    int32_t cycle = 0;
    int32_t cycleDay = 0;
    int32_t itemId = 0;
    int32_t count = 0;
    CurrencyDelta delta;
    Grant reward;  // UserAttendance_Reward: type, reward_id (the item), count
};

// The calendar walks the attendance table in table order, one row per day claimed: a user
// who skips days resumes where they stopped. After the last row the next claim starts a new
// cycle at day 1. One plain claim per calendar day; the advertisement reward of a day only on
// that day and after its plain claim.
class AttendanceRules {
public:
    explicit AttendanceRules(const TableManager& tables) : tables_(tables) {}

    int32_t CycleLength() const;
    AttendanceView View(const AttendanceHistory& history, int64_t today) const;
    RuleResult<AttendanceClaim> ClaimDay(const AttendanceHistory& history, int64_t today) const;
    RuleResult<AttendanceClaim> ClaimAdvertisement(const AttendanceHistory& history, int64_t today) const;

private:
    AttendanceClaim Claim(int32_t cycle, int32_t cycleDay, bool advertisement) const;

    const TableManager& tables_;
};

}  // namespace zuli::server
