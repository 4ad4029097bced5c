/*
 * Implements MetaStore on a SQLite connection that the caller owns. Its only state is that
 * connection and a name lookup, so results always come from the database and nothing is cached
 * between calls.
 */
#pragma once

#include <functional>
#include <string>

#include "server/meta/MetaStore.h"

namespace SQLite {
// A forward declaration is enough for a reference and spares users of this header the SQLiteCpp
// include.
class Database;
}

namespace zuli::server {

// The meta game's tables in SQLite, on the connection of the request's transaction. The
// user's display name comes from the caller, who knows where the accounts are kept.
class SqliteMetaStore final : public MetaStore {
public:
    using NameOf = std::function<std::string(const std::string& uid)>;

    // The connection is kept by reference and must outlive the store. nameOf may be empty, in
    // which case ranked entries carry empty names.
    SqliteMetaStore(SQLite::Database& db, NameOf nameOf) : db_(db), nameOf_(std::move(nameOf)) {}

    AttendanceHistory LoadAttendance(const std::string& uid) override;
    bool InsertAttendanceClaim(const std::string& uid, int64_t day, bool advertisement, int32_t cycle,
                               int32_t cycleDay, int64_t at) override;

    std::vector<PurchaseRecord> LoadPurchases(const std::string& uid) override;
    bool HasOneTimePurchase(const std::string& uid, int32_t productId) override;
    bool InsertPurchase(const std::string& uid, int32_t productId, bool oneTime, int64_t at) override;

    PrizeWheelState LoadWheel(const std::string& uid) override;
    bool StoreWheel(const std::string& uid, const PrizeWheelState& before, const PrizeWheelState& after) override;

    void RecordScore(int32_t season, const std::string& uid, int64_t score, int32_t costume, int64_t atMs) override;
    // Calls the name lookup once per returned row, so a slow lookup makes long pages slow.
    std::vector<RankedEntry> SeasonPage(int32_t season, int32_t start, int32_t end) override;
    std::optional<RankedEntry> SeasonEntryOf(int32_t season, const std::string& uid) override;
    int64_t SeasonPlayers(int32_t season) override;
    std::vector<int32_t> UnsettledSeasonsBefore(int32_t season) override;
    // Runs several statements that belong together, so call it inside a transaction that rolls
    // back on an exception.
    bool SettleSeason(int32_t season, int64_t at) override;
    std::vector<RankingRules::SeasonResult> SeasonResults(const std::string& uid) override;
    int32_t SeasonsJoined(const std::string& uid) override;

private:
    SQLite::Database& db_;
    NameOf nameOf_;
};

}  // namespace zuli::server
