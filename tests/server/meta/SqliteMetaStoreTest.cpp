/*
 * Tests the SQLite store directly, without a server or the rules. The fixture gives each test a
 * new database file, runs the schema steps on it and builds the store over that connection. The
 * tests then repeat writes that must be refused or ignored, and read the rows back to see that the
 * first or best one stayed.
 */
#include <cstdlib>
#include <filesystem>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "server/meta/MetaSchema.h"
#include "server/meta/SqliteMetaStore.h"

namespace zuli::server {
namespace {

// Removes the file an earlier run left, since old rows would make first inserts fail as
// duplicates. Without ZULI_BUILD_DIR the files go under /tmp.
std::filesystem::path TestFile(const char* name) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const auto folder = std::filesystem::path(build ? build : "/tmp") / "test-home" / "meta-store";
    std::filesystem::create_directories(folder);
    const auto file = folder / name;
    std::filesystem::remove(file);
    return file;
}

class SqliteMetaStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = std::make_unique<SQLite::Database>(TestFile(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()).string(),
            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The tables must exist before the store is used. The store gets player names from the
        // callback, so no user table is needed here.
        for (auto step : MetaSchemaSteps()) db_->exec(std::string(step));
        store_ = std::make_unique<SqliteMetaStore>(*db_, [](const std::string& uid) { return "name-" + uid; });
    }
    std::unique_ptr<SQLite::Database> db_;
    // Declared after db_ and so destroyed before it, because the store works on that connection.
    std::unique_ptr<SqliteMetaStore> store_;
};

TEST_F(SqliteMetaStoreTest, UniqueKeysRefuseTheSecondWrite) {
    // The user, the day and the advertisement flag together identify a claim: the second call
    // differs only in its last argument and is refused, while another flag or another user is
    // accepted.
    EXPECT_TRUE(store_->InsertAttendanceClaim("a", 100, false, 1, 1, 5));
    EXPECT_FALSE(store_->InsertAttendanceClaim("a", 100, false, 1, 1, 6));
    EXPECT_TRUE(store_->InsertAttendanceClaim("a", 100, true, 1, 1, 7));
    EXPECT_TRUE(store_->InsertAttendanceClaim("b", 100, false, 1, 1, 5));
    const AttendanceHistory h = store_->LoadAttendance("a");
    EXPECT_TRUE(h.claimedEver);
    EXPECT_EQ(h.lastDay, 100);
    EXPECT_EQ(h.adClaimed, std::vector<bool>{true});

    // The flag marks a one-time product. 1000 is refused the second time, while 2001, stored
    // without it, goes in twice, which makes three rows.
    EXPECT_TRUE(store_->InsertPurchase("a", 1000, true, 1));
    EXPECT_FALSE(store_->InsertPurchase("a", 1000, true, 2));
    EXPECT_TRUE(store_->InsertPurchase("a", 2001, false, 3));
    EXPECT_TRUE(store_->InsertPurchase("a", 2001, false, 4));
    EXPECT_EQ(store_->LoadPurchases("a").size(), 3u);
    EXPECT_TRUE(store_->HasOneTimePurchase("a", 1000));
    EXPECT_FALSE(store_->HasOneTimePurchase("b", 1000));

    const PrizeWheelState after{100, 1, 50};
    // StoreWheel takes the state the caller read and writes only if it is still the stored one.
    // The second call also starts from the empty state, so it fails and lastViewAt stays 50.
    EXPECT_TRUE(store_->StoreWheel("a", {}, after));
    EXPECT_FALSE(store_->StoreWheel("a", {}, {100, 1, 60})) << "a turn from a stale state";
    EXPECT_EQ(store_->LoadWheel("a").lastViewAt, 50);
}

TEST_F(SqliteMetaStoreTest, SeasonOrderBestScoreThenWhoReachedItFirst) {
    store_->RecordScore(202101, "late", 500, 2, 3000);
    store_->RecordScore(202101, "early", 500, 3, 1000);
    store_->RecordScore(202101, "top", 900, 1, 5000);
    store_->RecordScore(202101, "top", 400, 1, 6000);  // a worse run keeps the best
    store_->RecordScore(202101, "early", 500, 4, 7000);  // equal: keeps its earlier time
    store_->RecordScore(202101, "same-ms", 500, 1, 3000);  // same time: stored later, after
    const auto page = store_->SeasonPage(202101, 1, 10);
    ASSERT_EQ(page.size(), 4u);
    const char* order[] = {"top", "early", "late", "same-ms"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page[i].uid, order[i]);
        EXPECT_EQ(page[i].rank, i + 1);
        EXPECT_EQ(store_->SeasonEntryOf(202101, order[i])->rank, i + 1);
    }
    EXPECT_EQ(page[0].score, 900);
    // The equal run with costume 4 replaced neither the time nor the costume, so the 3 of the
    // first run remains.
    EXPECT_EQ(page[1].costume, 3);
    EXPECT_EQ(page[1].name, "name-early");
    EXPECT_FALSE(store_->SeasonEntryOf(202102, "top").has_value());

    EXPECT_EQ(store_->UnsettledSeasonsBefore(202102), std::vector<int32_t>{202101});
    EXPECT_TRUE(store_->SettleSeason(202101, 99));
    // Settling works once per season: the second call returns false, and the season leaves the
    // unsettled list.
    EXPECT_FALSE(store_->SettleSeason(202101, 100));
    EXPECT_TRUE(store_->UnsettledSeasonsBefore(202102).empty());
    const auto results = store_->SeasonResults("late");
    ASSERT_EQ(results.size(), 1u);
    // The settled result keeps the place and the field size: late is third of four, behind top and
    // early.
    EXPECT_EQ(results[0].rank, 3);
    EXPECT_EQ(results[0].players, 4);
    EXPECT_EQ(store_->SeasonsJoined("late"), 1);
}

}  // namespace
}  // namespace zuli::server
