/*
 * Replays the ledger of each user and currency kind within one read transaction and compares the
 * running sums with the stored balances.
 */
#include "tests/server/LedgerInvariants.h"

#include <gtest/gtest.h>

namespace zuli::servertest {

std::map<std::string, int64_t> CheckLedger(server::Database& db) {
    auto tx = db.Begin(server::TxKind::Read);
    std::map<std::pair<std::string, int64_t>, int64_t> running;
    for (const auto& row : tx->Query("SELECT uid, kind, delta, balance_after FROM ledger ORDER BY uid, seq")) {
        auto& balance = running[{row.Text(0), row.Int(1)}];
        balance += row.Int(2);
        EXPECT_EQ(balance, row.Int(3)) << "balance after follows the deltas, " << row.Text(0);
        EXPECT_GE(row.Int(3), 0);
    }
    std::map<std::string, int64_t> coins;
    for (const auto& row : tx->Query("SELECT uid, kind, balance FROM currencies")) {
        EXPECT_GE(row.Int(2), 0);
        // A currency without ledger rows gets a fresh 0 from operator[], so it passes only with a
        // balance of 0.
        EXPECT_EQ((running[{row.Text(0), row.Int(1)}]), row.Int(2)) << "ledger sum = balance, " << row.Text(0);
        if (row.Int(1) == 1) coins[row.Text(0)] = row.Int(2);
    }
    return coins;
}

}  // namespace zuli::servertest
