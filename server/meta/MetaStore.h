#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/rules/AttendanceRules.h"
#include "server/rules/CollectionRules.h"
#include "server/rules/PrizeWheel.h"
#include "server/rules/RankingRules.h"

namespace zuli::server {

struct PurchaseRecord {
    int32_t productId = 0;
    int64_t at = 0;  // Unix seconds
};

// One player's standing in a season: the best score, the costume it was made in, when it was
// reached; `rank` counted in the season's order.
struct RankedEntry {
    int32_t rank = 0;
    std::string uid;
    std::string name;
    int32_t costume = 0;
    int64_t score = 0;
};

// The meta game's storage, called inside the transaction of the request. The unique keys
// (one attendance claim per user, day and kind; one purchase of a one-time product; one
// settlement per season) are the guards, not a read before the write: an Insert that meets
// its key answers false and writes nothing.
class MetaStore {
public:
    virtual ~MetaStore() = default;

    virtual AttendanceHistory LoadAttendance(const std::string& uid) = 0;
    virtual bool InsertAttendanceClaim(const std::string& uid, int64_t day, bool advertisement, int32_t cycle,
                                       int32_t cycleDay, int64_t at) = 0;

    virtual std::vector<PurchaseRecord> LoadPurchases(const std::string& uid) = 0;
    virtual bool HasOneTimePurchase(const std::string& uid, int32_t productId) = 0;
    virtual bool InsertPurchase(const std::string& uid, int32_t productId, bool oneTime, int64_t at) = 0;

    virtual PrizeWheelState LoadWheel(const std::string& uid) = 0;
    // Writes `after` only while the stored state is still `before`.
    virtual bool StoreWheel(const std::string& uid, const PrizeWheelState& before, const PrizeWheelState& after) = 0;

    // The season entry keeps a user's best score of the season and when it was first reached.
    virtual void RecordScore(int32_t season, const std::string& uid, int64_t score, int32_t costume, int64_t atMs) = 0;
    virtual std::vector<RankedEntry> SeasonPage(int32_t season, int32_t start, int32_t end) = 0;
    virtual std::optional<RankedEntry> SeasonEntryOf(int32_t season, const std::string& uid) = 0;
    virtual int64_t SeasonPlayers(int32_t season) = 0;
    // Seasons with entries, before `season`, not yet settled; oldest first.
    virtual std::vector<int32_t> UnsettledSeasonsBefore(int32_t season) = 0;
    // Freezes the season's final ranks once; false when it was settled already.
    virtual bool SettleSeason(int32_t season, int64_t at) = 0;
    virtual std::vector<RankingRules::SeasonResult> SeasonResults(const std::string& uid) = 0;
    virtual int32_t SeasonsJoined(const std::string& uid) = 0;
};

}  // namespace zuli::server
