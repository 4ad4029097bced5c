/*
 * Tests the storage layer directly, without HTTP: the rewriting of SQL placeholders, then season
 * settlement and ranking as several nodes would meet them. The database tests open the storage
 * that TestStorage names, apply the migrations and insert users and entries with plain SQL. They
 * then call the season code and read season_results back.
 */
#include <thread>

#include "server/rules/SeasonStanding.h"
#include "server/storage/Migrations.h"
#include "server/storage/PostgresDatabase.h"
#include "server/storage/SeasonStore.h"
#include "tests/server/PostgresHarness.h"
#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

// Only replaced marks are counted: in the third case the two quoted marks keep their place and the
// last one becomes $2. A doubled quote, as in 'it''s?', does not end the quoted text.
TEST(StorageSqlTest, PlaceholdersAreNumberedOutsideQuotedText) {
    const struct {
        const char* portable;
        const char* postgres;
    } cases[] = {
        {"SELECT 1", "SELECT 1"},
        {"UPDATE t SET a = ? WHERE b = ? AND c = ?", "UPDATE t SET a = $1 WHERE b = $2 AND c = $3"},
        {"INSERT INTO t VALUES (?, 'why?', \"q?\", ?)", "INSERT INTO t VALUES ($1, 'why?', \"q?\", $2)"},
        {"SELECT 'it''s?' || ?", "SELECT 'it''s?' || $1"},
    };
    for (const auto& c : cases) EXPECT_EQ(server::NumberedPlaceholders(c.portable), c.postgres) << c.portable;
}

// Every node's settler wakes at the same season end: the season is settled once, whole.
TEST(StorageSqlTest, SettlersOfSeveralNodesSettleASeasonOnce) {
    TempFolder folder;
    const std::string storage = TestStorage();
    // A skip or fatal failure inside a helper returns from that helper only, so the test has to
    // stop by itself.
    if (IsSkipped() || HasFailure()) return;
    constexpr int kNodes = 4, kPlayers = 50;
    std::vector<std::unique_ptr<server::Database>> nodes;
    // Each node gets a Database object of its own, so the settlers meet only in the stored data.
    for (int n = 0; n < kNodes; ++n) nodes.push_back(OpenTestDatabase(storage, folder.path()));
    server::ApplyMigrations(*nodes[0], server::BuiltInMigrations());
    {
        // The entries are committed and the transaction is gone before any settler starts.
        auto tx = nodes[0]->Begin(server::TxKind::Write);
        // Scores run from 0 for u0 to 490 for u49, so u49 must end up first.
        for (int i = 0; i < kPlayers; ++i) {
            const std::string uid = "u" + std::to_string(i);
            tx->Execute("INSERT INTO users (uid, name, created_at) VALUES (?, ?, 0)", {uid, uid});
            tx->Execute("INSERT INTO season_entries (season, uid, score, costume, reached_at, seq) "
                        "VALUES (202702, ?, ?, 0, 0, ?)",
                        {uid, int64_t{i * 10}, int64_t{i + 1}});
        }
        tx->Commit();
    }
    std::atomic<int> settled{0};
    std::vector<std::thread> settlers;
    // The loop variable is captured by value because it changes while the threads run. The rest is
    // captured by reference and outlives them through the joins.
    for (int n = 0; n < kNodes; ++n)
        settlers.emplace_back([&, n] { settled += server::SettleEndedSeasons(*nodes[n], 202703, 1000); });
    for (auto& t : settlers) t.join();
    // The sum over all four calls is 1: one settler reports the season and the other three report
    // nothing.
    EXPECT_EQ(settled, 1);
    auto tx = nodes[0]->Begin(server::TxKind::Read);
    EXPECT_EQ(tx->QueryOne("SELECT COUNT(*) FROM season_settlements")->Int(0), 1);
    EXPECT_EQ(tx->QueryOne("SELECT COUNT(*) FROM season_results WHERE season = 202702")->Int(0), kPlayers);
    EXPECT_EQ(tx->QueryOne("SELECT uid FROM season_results WHERE rank = 1")->Text(0), "u49");
}

// Two nodes may store two users' entries of one second under the same seq: the page, the own
// rank and the settlement still agree on one order.
TEST(StorageSqlTest, EntriesTiedEvenInSeqHaveOneOrder) {
    TempFolder folder;
    const std::string storage = TestStorage();
    if (IsSkipped() || HasFailure()) return;
    auto db = OpenTestDatabase(storage, folder.path());
    server::ApplyMigrations(*db, server::BuiltInMigrations());
    auto tx = db->Begin(server::TxKind::Write);
    // Score, reached_at and seq are equal, so only the uid can separate the entries. Inserting b
    // before a keeps insertion order from passing for uid order.
    for (const char* uid : {"b", "a", "c"}) {
        tx->Execute("INSERT INTO users (uid, name, created_at) VALUES (?, ?, 0)", {std::string(uid), std::string(uid)});
        tx->Execute("INSERT INTO season_entries (season, uid, score, costume, reached_at, seq) VALUES (1, ?, 5, 0, 7, 1)",
                    {std::string(uid)});
    }
    const auto page = server::SeasonStore::Page(*tx, 1, 1, 3);
    ASSERT_EQ(page.size(), 3u);
    // The page and the single lookup must give each user the same rank.
    for (const auto& entry : page) EXPECT_EQ(server::SeasonStore::EntryOf(*tx, 1, entry.uid)->rank, entry.rank) << entry.uid;
    EXPECT_EQ(page[0].uid, "a");
    // Everything runs in the one open transaction, which sees its own uncommitted rows.
    ASSERT_TRUE(server::SeasonStore::Settle(*tx, 1, 100));
    EXPECT_EQ(tx->QueryOne("SELECT rank FROM season_results WHERE uid = 'c'")->Int(0), 3);
}

}  // namespace
}  // namespace zuli::servertest
