#include "server/storage/Migrations.h"
#include "server/storage/SqliteDatabase.h"
#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

TEST(MigrationsTest, EachStepRunsOnceInNumberOrder) {
    TempFolder folder;
    server::SqliteDatabase db(folder.path() / "m.db");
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
    EXPECT_EQ(server::ApplyMigrations(db, more), (std::vector<int>{1500, 2999}));
}

TEST(MigrationsTest, AFailingOrRepeatedStepStopsTheStartAndKeepsNothingOfIt) {
    TempFolder folder;
    server::SqliteDatabase db(folder.path() / "m.db");
    EXPECT_THROW(server::ApplyMigrations(db, {{1, "1_a", "SELECT 1;"}, {1, "1_b", "SELECT 1;"}}), server::StorageError);
    EXPECT_THROW(server::ApplyMigrations(db, {{5, "5_half", "CREATE TABLE half (a TEXT); THIS IS NOT SQL;"}}),
                 server::StorageError);
    auto tx = db.Begin(server::TxKind::Read);
    EXPECT_TRUE(tx->Query("SELECT name FROM sqlite_master WHERE name = 'half'").empty());
    EXPECT_TRUE(tx->Query("SELECT number FROM schema_migrations").empty());
}

TEST(MigrationsTest, BalancesCannotGoNegativeEvenPastTheWallet) {
    TempFolder folder;
    server::SqliteDatabase db(folder.path() / "m.db");
    server::ApplyMigrations(db, server::BuiltInMigrations());
    auto tx = db.Begin(server::TxKind::Write);
    tx->Execute("INSERT INTO users (uid, name, created_at) VALUES ('u', 'n', 0)");
    EXPECT_THROW(tx->Execute("INSERT INTO currencies (uid, kind, balance) VALUES ('u', 1, -1)"), server::StorageError);
}

}  // namespace
}  // namespace zuli::servertest
