/*
 * Reads and writes attendance, purchases, the prize wheel and season rankings with SQL on a
 * connection borrowed from the caller. Conflicts are settled by the tables' keys: a guarded insert
 * reports through its changed-row count whether it won. No method opens a transaction, so those
 * that run several statements rely on the caller's to make them one unit. A season moves from live
 * entries, which RecordScore improves, to frozen results, which SettleSeason copies once and
 * SeasonResults reads.
 */
#include "server/meta/SqliteMetaStore.h"

#include <algorithm>

#include <SQLiteCpp/SQLiteCpp.h>

namespace zuli::server {

namespace {

// SeasonPage and SettleSeason share this order, and SeasonEntryOf spells it out again as
// comparisons. Change them together, or a player's own rank will disagree with the list.
constexpr const char* kSeasonOrder = "ORDER BY score DESC, reached_at, seq";

}  // namespace

// The newest daily claim fixes the current cycle and day; the advertisement claims are then read
// for that cycle alone. A user with no daily claim gets the default history, with claimedEver
// unset.
AttendanceHistory SqliteMetaStore::LoadAttendance(const std::string& uid) {
    AttendanceHistory h;
    SQLite::Statement last(db_,
                           "SELECT day, cycle, cycle_day FROM attendance_claims WHERE uid = ? AND kind = 0 "
                           "ORDER BY day DESC LIMIT 1");
    last.bind(1, uid);
    if (!last.executeStep()) return h;
    h.claimedEver = true;
    h.lastDay = last.getColumn(0).getInt64();
    h.cycle = last.getColumn(1).getInt();
    h.cycleDay = last.getColumn(2).getInt();
    // A negative day cast to size_t would ask for an enormous vector, hence the max.
    h.adClaimed.assign(static_cast<size_t>(std::max(h.cycleDay, 0)), false);
    SQLite::Statement ads(db_, "SELECT cycle_day FROM attendance_claims WHERE uid = ? AND kind = 1 AND cycle = ?");
    ads.bind(1, uid);
    ads.bind(2, h.cycle);
    while (ads.executeStep()) {
        const int d = ads.getColumn(0).getInt();
        // Days count from 1 and the vector from 0. With cycleDay 3 and advertisement claims on
        // days 1 and 3, the result is true, false, true. Days outside the range are skipped so
        // they cannot write past the end.
        if (d >= 1 && d <= h.cycleDay) h.adClaimed[static_cast<size_t>(d - 1)] = true;
    }
    return h;
}

bool SqliteMetaStore::InsertAttendanceClaim(const std::string& uid, int64_t day, bool advertisement, int32_t cycle,
                                            int32_t cycleDay, int64_t at) {
    SQLite::Statement insert(db_,
                             "INSERT INTO attendance_claims (uid, day, kind, cycle, cycle_day, claimed_at) "
                             "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING");
    insert.bind(1, uid);
    insert.bind(2, static_cast<int64_t>(day));
    insert.bind(3, advertisement ? 1 : 0);
    insert.bind(4, cycle);
    insert.bind(5, cycleDay);
    insert.bind(6, static_cast<int64_t>(at));
    // exec returns the number of rows changed: 1 for a new claim, 0 when this user, day and kind
    // already exist.
    return insert.exec() == 1;
}

std::vector<PurchaseRecord> SqliteMetaStore::LoadPurchases(const std::string& uid) {
    std::vector<PurchaseRecord> list;
    // Ordered by seq, so purchases made in the same second keep the order in which they were
    // stored.
    SQLite::Statement q(db_, "SELECT product_id, bought_at FROM purchases WHERE uid = ? ORDER BY seq");
    q.bind(1, uid);
    while (q.executeStep()) list.push_back({q.getColumn(0).getInt(), q.getColumn(1).getInt64()});
    return list;
}

bool SqliteMetaStore::HasOneTimePurchase(const std::string& uid, int32_t productId) {
    SQLite::Statement q(db_, "SELECT 1 FROM one_time_purchases WHERE uid = ? AND product_id = ?");
    q.bind(1, uid);
    q.bind(2, productId);
    return q.executeStep();
}

// A one-time product must win its key before the purchase is listed, so a repeat returns false
// with neither table changed. Other products can be bought again and always reach the second
// insert.
bool SqliteMetaStore::InsertPurchase(const std::string& uid, int32_t productId, bool oneTime, int64_t at) {
    if (oneTime) {
        SQLite::Statement key(db_,
                              "INSERT INTO one_time_purchases (uid, product_id, bought_at) VALUES (?, ?, ?) "
                              "ON CONFLICT DO NOTHING");
        key.bind(1, uid);
        key.bind(2, productId);
        key.bind(3, static_cast<int64_t>(at));
        if (key.exec() != 1) return false;
    }
    // MAX without GROUP BY gives one row even for a user with no purchases, where COALESCE turns
    // the null into 0 and seq starts at 1. After 1, 2 and 3 the next is 4. The uid is bound twice,
    // as the value to store and as the filter.
    SQLite::Statement insert(db_,
                             "INSERT INTO purchases (uid, seq, product_id, bought_at) "
                             "SELECT ?, COALESCE(MAX(seq), 0) + 1, ?, ? FROM purchases WHERE uid = ?");
    insert.bind(1, uid);
    insert.bind(2, productId);
    insert.bind(3, static_cast<int64_t>(at));
    insert.bind(4, uid);
    insert.exec();
    return true;
}

PrizeWheelState SqliteMetaStore::LoadWheel(const std::string& uid) {
    SQLite::Statement q(db_, "SELECT day, view_count, last_view_at FROM prize_wheel WHERE uid = ?");
    q.bind(1, uid);
    if (!q.executeStep()) return {};
    return {q.getColumn(0).getInt64(), q.getColumn(1).getInt(), q.getColumn(2).getInt64()};
}

// A compare-and-swap in two steps: make sure a row exists, then update it only if it still holds
// `before`.
bool SqliteMetaStore::StoreWheel(const std::string& uid, const PrizeWheelState& before, const PrizeWheelState& after) {
    // The zero row gives a first-time player something to update. It has to equal the state
    // LoadWheel returns without a row, or the first store would match nothing.
    SQLite::Statement insert(db_,
                             "INSERT INTO prize_wheel (uid, day, view_count, last_view_at) VALUES (?, 0, 0, 0) "
                             "ON CONFLICT DO NOTHING");
    insert.bind(1, uid);
    insert.exec();
    // If two requests both loaded view_count 2 and each wants to store 3, the first changes the
    // row; the second no longer finds 2, changes no row and gets false.
    SQLite::Statement update(db_,
                             "UPDATE prize_wheel SET day = ?, view_count = ?, last_view_at = ? "
                             "WHERE uid = ? AND day = ? AND view_count = ? AND last_view_at = ?");
    update.bind(1, static_cast<int64_t>(after.day));
    update.bind(2, after.viewCount);
    update.bind(3, static_cast<int64_t>(after.lastViewAt));
    update.bind(4, uid);
    update.bind(5, static_cast<int64_t>(before.day));
    update.bind(6, before.viewCount);
    update.bind(7, static_cast<int64_t>(before.lastViewAt));
    return update.exec() == 1;
}

void SqliteMetaStore::RecordScore(int32_t season, const std::string& uid, int64_t score, int32_t costume,
                                  int64_t atMs) {
    // A better score moves the entry and its time; an equal one keeps the earlier time.
    SQLite::Statement upsert(db_,
                             "INSERT INTO season_entries (season, uid, score, costume, reached_at, seq) "
                             "SELECT ?1, ?2, ?3, ?4, ?5, COALESCE(MAX(seq), 0) + 1 FROM season_entries "
                             "WHERE season = ?1 "
                             "ON CONFLICT (season, uid) DO UPDATE SET score = excluded.score, "
                             "costume = excluded.costume, reached_at = excluded.reached_at, seq = excluded.seq "
                             "WHERE excluded.score > season_entries.score");
    upsert.bind(1, season);
    upsert.bind(2, uid);
    upsert.bind(3, static_cast<int64_t>(score));
    upsert.bind(4, costume);
    upsert.bind(5, static_cast<int64_t>(atMs));
    upsert.exec();
}

// Both bounds are ranks counted from 1 and both are included: start 11 and end 20 give LIMIT 10
// OFFSET 10 and ranks 11 to 20. A page past the last entry comes back short or empty.
std::vector<RankedEntry> SqliteMetaStore::SeasonPage(int32_t season, int32_t start, int32_t end) {
    std::vector<RankedEntry> page;
    if (end < start) return page;
    SQLite::Statement q(db_, std::string("SELECT uid, costume, score FROM season_entries WHERE season = ? ") +
                                 kSeasonOrder + " LIMIT ? OFFSET ?");
    q.bind(1, season);
    q.bind(2, end - start + 1);
    q.bind(3, start - 1);
    int32_t rank = start;
    while (q.executeStep()) {
        RankedEntry e;
        // Ranks follow row position, so equal scores still get different ranks.
        e.rank = rank++;
        e.uid = q.getColumn(0).getString();
        e.costume = q.getColumn(1).getInt();
        e.score = q.getColumn(2).getInt64();
        // Calling an empty std::function would throw, so without a lookup the name stays empty.
        e.name = nameOf_ ? nameOf_(e.uid) : std::string();
        page.push_back(std::move(e));
    }
    return page;
}

// Finds the rank without reading the whole list, by counting the entries ahead and adding one. If
// scores are 900, 500 and 500, the later 500 has two entries ahead and ranks third. A user with no
// entry that season gets nullopt.
std::optional<RankedEntry> SqliteMetaStore::SeasonEntryOf(int32_t season, const std::string& uid) {
    SQLite::Statement q(db_,
                        "SELECT e.costume, e.score, (SELECT COUNT(*) FROM season_entries o WHERE o.season = e.season "
                        "AND (o.score > e.score OR (o.score = e.score AND (o.reached_at < e.reached_at OR "
                        "(o.reached_at = e.reached_at AND o.seq < e.seq))))) "
                        "FROM season_entries e WHERE e.season = ? AND e.uid = ?");
    q.bind(1, season);
    q.bind(2, uid);
    if (!q.executeStep()) return std::nullopt;
    RankedEntry e;
    e.uid = uid;
    e.costume = q.getColumn(0).getInt();
    e.score = q.getColumn(1).getInt64();
    e.rank = static_cast<int32_t>(q.getColumn(2).getInt64() + 1);
    e.name = nameOf_ ? nameOf_(uid) : std::string();
    return e;
}

int64_t SqliteMetaStore::SeasonPlayers(int32_t season) {
    SQLite::Statement q(db_, "SELECT COUNT(*) FROM season_entries WHERE season = ?");
    q.bind(1, season);
    // COUNT always returns one row, even for an empty season, so the step's result needs no check.
    q.executeStep();
    return q.getColumn(0).getInt64();
}

std::vector<int32_t> SqliteMetaStore::UnsettledSeasonsBefore(int32_t season) {
    std::vector<int32_t> seasons;
    // A season has one entry per player, so DISTINCT reduces it to a single number.
    SQLite::Statement q(db_,
                        "SELECT DISTINCT season FROM season_entries WHERE season < ? AND season NOT IN "
                        "(SELECT season FROM season_settlements) ORDER BY season");
    q.bind(1, season);
    while (q.executeStep()) seasons.push_back(q.getColumn(0).getInt());
    return seasons;
}

// The settlement row is claimed before any result is copied, so a second call stops at the key and
// cannot insert the ranks again.
bool SqliteMetaStore::SettleSeason(int32_t season, int64_t at) {
    const int64_t players = SeasonPlayers(season);
    SQLite::Statement mark(db_,
                           "INSERT INTO season_settlements (season, settled_at, players) VALUES (?, ?, ?) "
                           "ON CONFLICT DO NOTHING");
    mark.bind(1, season);
    mark.bind(2, static_cast<int64_t>(at));
    mark.bind(3, static_cast<int64_t>(players));
    if (mark.exec() != 1) return false;
    // ROW_NUMBER gives ranks 1, 2, 3 without ties or gaps, in the same order as the live list.
    // Each row also carries the player count stored in the settlement, so reading a result needs
    // no join.
    SQLite::Statement freeze(db_, std::string("INSERT INTO season_results (season, uid, rank, score, costume, players) "
                                              "SELECT season, uid, ROW_NUMBER() OVER (") +
                                      kSeasonOrder + "), score, costume, ? FROM season_entries WHERE season = ?");
    freeze.bind(1, static_cast<int64_t>(players));
    freeze.bind(2, season);
    freeze.exec();
    return true;
}

std::vector<RankingRules::SeasonResult> SqliteMetaStore::SeasonResults(const std::string& uid) {
    std::vector<RankingRules::SeasonResult> list;
    // Reads the frozen copy, so a season appears here only once it is settled.
    SQLite::Statement q(db_,
                        "SELECT season, rank, score, costume, players FROM season_results WHERE uid = ? ORDER BY season");
    q.bind(1, uid);
    while (q.executeStep())
        list.push_back({q.getColumn(0).getInt(), q.getColumn(1).getInt(), q.getColumn(2).getInt64(),
                        q.getColumn(3).getInt(), q.getColumn(4).getInt64()});
    return list;
}

int32_t SqliteMetaStore::SeasonsJoined(const std::string& uid) {
    // The key allows one entry per user and season, so counting rows counts seasons, including
    // those not yet settled.
    SQLite::Statement q(db_, "SELECT COUNT(*) FROM season_entries WHERE uid = ?");
    q.bind(1, uid);
    q.executeStep();
    return q.getColumn(0).getInt();
}

}  // namespace zuli::server
