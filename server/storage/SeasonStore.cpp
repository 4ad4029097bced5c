/*
 * Keeps one entry per user and season while scores come in, then copies the ranked entries into a
 * results table when the season is settled. Page and EntryOf compute ranks live from the entries,
 * while Results reads the stored copy. The settlement row decides which call does the copying, and
 * Unsettled finds the seasons that still lack one.
 */
#include "server/storage/SeasonStore.h"

namespace zuli::server::SeasonStore {

namespace {

// The one order of a season, in the settlement, the pages and the own rank alike. Nodes on one
// PostgreSQL database may give two users' entries of one second the same seq: uid decides then.
#define ZULI_SEASON_ORDER "e.score DESC, e.reached_at, e.seq, e.uid"

// Expects the columns uid, name, costume, score in this order; both callers' SELECT lists must
// keep to it.
RankedEntry EntryOfRow(const DbRow& row, int32_t rank) {
    return {rank, row.Text(0), row.Text(1), static_cast<int32_t>(row.Int(2)), row.Int(3)};
}

}  // namespace

void Record(Transaction& tx, int32_t season, const std::string& uid, int64_t score, int32_t costume, int64_t now) {
    // Orders entries reached in the same second. A user who improves while the season's highest
    // seq is 5 gets 6; the gap left behind is harmless, since only the order counts.
    const auto seq = tx.QueryOne("SELECT COALESCE(MAX(seq), 0) + 1 FROM season_entries WHERE season = ?",
                                 {int64_t{season}});
    // The comparison is strict, so repeating one's own best score keeps the earlier reached_at and
    // seq, and with them the place among ties.
    tx.Execute("INSERT INTO season_entries (season, uid, score, costume, reached_at, seq) VALUES (?, ?, ?, ?, ?, ?) "
               "ON CONFLICT (season, uid) DO UPDATE SET score = excluded.score, costume = excluded.costume, "
               "reached_at = excluded.reached_at, seq = excluded.seq WHERE excluded.score > season_entries.score",
               {int64_t{season}, uid, score, int64_t{costume}, now, seq->Int(0)});
}

std::vector<RankedEntry> Page(Transaction& tx, int32_t season, int32_t start, int32_t end) {
    std::vector<RankedEntry> page;
    if (end < start) return page;
    // Ranks count from 1 and both ends are included: start 11 and end 20 give LIMIT 10 OFFSET 10,
    // and the first row gets rank 11.
    const auto rows = tx.Query("SELECT e.uid, u.name, e.costume, e.score FROM season_entries e "
                               "JOIN users u ON u.uid = e.uid WHERE e.season = ? ORDER BY " ZULI_SEASON_ORDER
                               " LIMIT ? OFFSET ?",
                               {int64_t{season}, int64_t{end - start + 1}, int64_t{start - 1}});
    int32_t rank = start;
    for (const auto& row : rows) page.push_back(EntryOfRow(row, rank++));
    return page;
}

std::optional<RankedEntry> EntryOf(Transaction& tx, int32_t season, const std::string& uid) {
    // Counts the entries ahead of this one, so two ahead means rank 3. The nested comparison
    // spells out ZULI_SEASON_ORDER by hand: change one and the other must follow, or a user's own
    // rank will disagree with the pages.
    const auto row = tx.QueryOne(
        "SELECT e.uid, u.name, e.costume, e.score, (SELECT COUNT(*) FROM season_entries o WHERE o.season = e.season "
        "AND (o.score > e.score OR (o.score = e.score AND (o.reached_at < e.reached_at OR "
        "(o.reached_at = e.reached_at AND (o.seq < e.seq OR (o.seq = e.seq AND o.uid < e.uid))))))) "
        "FROM season_entries e JOIN users u ON u.uid = e.uid WHERE e.season = ? AND e.uid = ?",
        {int64_t{season}, uid});
    if (!row) return std::nullopt;
    return EntryOfRow(*row, static_cast<int32_t>(row->Int(4) + 1));
}

int64_t Players(Transaction& tx, int32_t season) {
    return tx.QueryOne("SELECT COUNT(*) FROM season_entries WHERE season = ?", {int64_t{season}})->Int(0);
}

std::vector<int32_t> Unsettled(Transaction& tx, int32_t season) {
    std::vector<int32_t> seasons;
    for (const auto& row : tx.Query("SELECT DISTINCT season FROM season_entries WHERE season < ? AND season NOT IN "
                                    "(SELECT season FROM season_settlements) ORDER BY season",
                                    {int64_t{season}}))
        seasons.push_back(static_cast<int32_t>(row.Int(0)));
    return seasons;
}

bool Settle(Transaction& tx, int32_t season, int64_t now) {
    // Counted before the settlement is written, because the same number goes into the settlement
    // row and into each result row.
    const int64_t players = Players(tx, season);
    // Only the call that inserts this row goes on to write results; a later one changes zero rows
    // and stops here.
    if (tx.Execute("INSERT INTO season_settlements (season, settled_at, players) VALUES (?, ?, ?) "
                   "ON CONFLICT DO NOTHING",
                   {int64_t{season}, now, players}) != 1)
        return false;
    // ROW_NUMBER gives equal scores different ranks, following the tie-breakers. The players
    // placeholder stands in the SELECT list, ahead of the season in the WHERE, so the parameters
    // come in that order.
    tx.Execute("INSERT INTO season_results (season, uid, rank, score, costume, players) "
               "SELECT e.season, e.uid, ROW_NUMBER() OVER (ORDER BY " ZULI_SEASON_ORDER "), e.score, e.costume, "
               "CAST(? AS BIGINT) FROM season_entries e WHERE e.season = ?",
               {players, int64_t{season}});
    return true;
}

std::vector<RankingRules::SeasonResult> Results(Transaction& tx, const std::string& uid) {
    std::vector<RankingRules::SeasonResult> list;
    for (const auto& row : tx.Query("SELECT season, rank, score, costume, players FROM season_results "
                                    "WHERE uid = ? ORDER BY season",
                                    {uid}))
        list.push_back({static_cast<int32_t>(row.Int(0)), static_cast<int32_t>(row.Int(1)), row.Int(2),
                        static_cast<int32_t>(row.Int(3)), row.Int(4)});
    return list;
}

// Counts entries, not results, so a season still running or unsettled is included.
int32_t SeasonsJoined(Transaction& tx, const std::string& uid) {
    return static_cast<int32_t>(
        tx.QueryOne("SELECT COUNT(*) FROM season_entries WHERE uid = ?", {uid})->Int(0));
}

}  // namespace zuli::server::SeasonStore
