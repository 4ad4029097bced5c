#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/rules/RankingRules.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// A user's standing in a season; `rank` counted in the season's order.
struct RankedEntry {
    int32_t rank = 0;
    std::string uid;
    std::string name;
    int32_t costume = 0;
    int64_t score = 0;
};

// The weekly seasons: entries (best score of each user, ordered by score, then by who reached
// it first), settlements and the frozen results.
namespace SeasonStore {
// A better score replaces the entry and its time; an equal or worse one changes nothing.
void Record(Transaction& tx, int32_t season, const std::string& uid, int64_t score, int32_t costume, int64_t now);
std::vector<RankedEntry> Page(Transaction& tx, int32_t season, int32_t start, int32_t end);
std::optional<RankedEntry> EntryOf(Transaction& tx, int32_t season, const std::string& uid);
int64_t Players(Transaction& tx, int32_t season);
// Seasons before `season` with entries and no settlement yet, oldest first.
std::vector<int32_t> Unsettled(Transaction& tx, int32_t season);
// Freezes the season's final ranks; false when it was settled already (the key guards it).
bool Settle(Transaction& tx, int32_t season, int64_t now);
std::vector<RankingRules::SeasonResult> Results(Transaction& tx, const std::string& uid);
int32_t SeasonsJoined(Transaction& tx, const std::string& uid);
}  // namespace SeasonStore

}  // namespace zuli::server
