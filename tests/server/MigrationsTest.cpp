/*
 * Runs ApplyMigrations on a fresh database of the chosen storage and checks which steps it reports
 * as run. A step must run once, in order of number, and a failed one must leave no trace. The last
 * test checks a rule of the resulting schema with plain SQL.
 */
#include "server/storage/Migrations.h"
#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

TEST(MigrationsTest, EachStepRunsOnceInNumberOrder) {
    TempFolder folder;
    const std::string storage = TestStorage();
    // GTEST_SKIP inside TestStorage returns only from there, so the test itself has to stop here.
    if (IsSkipped() || HasFailure()) return;
    auto opened = OpenTestDatabase(storage, folder.path());
    server::Database& db = *opened;
    const auto& builtIn = server::BuiltInMigrations();
    ASSERT_FALSE(builtIn.empty());
    for (size_t i = 1; i < builtIn.size(); ++i) EXPECT_LT(builtIn[i - 1].number, builtIn[i].number);
    EXPECT_EQ(builtIn.front().number, 1001);

    EXPECT_EQ(server::ApplyMigrations(db, builtIn).size(), builtIn.size());
    EXPECT_TRUE(server::ApplyMigrations(db, builtIn).empty()) << "nothing twice";

    // A later list with a step appended (as the meta game adds its own) runs only that step,
    // even when its number sorts before steps already applied.
    auto more = builtIn;
    more.push_back({2999, "2999_extra", "CREATE TABLE extra (uid TEXT PRIMARY KEY);"});
    more.push_back({1500, "1500_core_later", "CREATE TABLE core_later (uid TEXT PRIMARY KEY);"});
    // 1500 was appended last and lies below 2999, so the result shows sorting by number and not by
    // list position.
    EXPECT_EQ(server::ApplyMigrations(db, more), (std::vector<int>{1500, 2999}));
}

TEST(MigrationsTest, AFailingOrRepeatedStepStopsTheStartAndKeepsNothingOfIt) {
    TempFolder folder;
    const std::string storage = TestStorage();
    if (IsSkipped() || HasFailure()) return;
    auto opened = OpenTestDatabase(storage, folder.path());
    server::Database& db = *opened;
    EXPECT_THROW(server::ApplyMigrations(db, {{1, "1_a", "SELECT 1;"}, {1, "1_b", "SELECT 1;"}}), server::StorageError);
    // The first statement is valid, so the table would remain if the step did not run as one
    // transaction.
    EXPECT_THROW(server::ApplyMigrations(db, {{5, "5_half", "CREATE TABLE half (a TEXT); THIS IS NOT SQL;"}}),
                 server::StorageError);
    EXPECT_THROW(db.Begin(server::TxKind::Read)->Query("SELECT a FROM half"), server::StorageError);
    EXPECT_TRUE(db.Begin(server::TxKind::Read)->Query("SELECT number FROM schema_migrations").empty());
}

TEST(MigrationsTest, BalancesCannotGoNegativeEvenPastTheWallet) {
    TempFolder folder;
    const std::string storage = TestStorage();
    if (IsSkipped() || HasFailure()) return;
    auto opened = OpenTestDatabase(storage, folder.path());
    server::Database& db = *opened;
    server::ApplyMigrations(db, server::BuiltInMigrations());
    auto tx = db.Begin(server::TxKind::Write);
    tx->Execute("INSERT INTO users (uid, name, created_at) VALUES ('u', 'n', 0)");
    // The statement bypasses all wallet code, so the refusal has to come from the database schema.
    EXPECT_THROW(tx->Execute("INSERT INTO currencies (uid, kind, balance) VALUES ('u', 1, -1)"), server::StorageError);
}

}  // namespace
}  // namespace zuli::servertest
