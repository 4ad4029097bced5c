/*
 * Reads and changes the currency balances, one row per user and kind, inside the caller's
 * transaction; nothing here commits. The two readers take a missing row as zero. Apply changes the
 * balance in one conditional statement and builds the ledger row from the balance that statement
 * returns, so a refused change writes neither.
 */
#include "server/storage/Wallet.h"

namespace zuli::server::Wallet {

int64_t Balance(Transaction& tx, const std::string& uid, Currency kind) {
    auto row = tx.QueryOne("SELECT balance FROM currencies WHERE uid = ? AND kind = ?",
                           {uid, int64_t{static_cast<int32_t>(kind)}});
    return row ? row->Int(0) : 0;
}

Balances Read(Transaction& tx, const std::string& uid) {
    Balances b;
    // Kinds without a row keep the 0 they start with.
    for (const auto& row : tx.Query("SELECT kind, balance FROM currencies WHERE uid = ?", {uid})) {
        switch (static_cast<Currency>(row.Int(0))) {
        case Currency::Coin: b.coin = row.Int(1); break;
        case Currency::PaidDiamond: b.pcash = row.Int(1); break;
        case Currency::FreeDiamond: b.fcash = row.Int(1); break;
        }
    }
    return b;
}

std::optional<int64_t> Apply(Transaction& tx, const std::string& uid, Currency kind, int64_t delta,
                             const std::string& reason, const std::string& requestId, int64_t now) {
    const int64_t kindNumber = static_cast<int32_t>(kind);
    // The upper check on the INSERT below guards only its conflict branch, so this line is what
    // caps a user's first credit. It also keeps the sums far from 64-bit overflow.
    if (delta > kMaxBalance || delta < -kMaxBalance) return std::nullopt;
    // Writes no ledger row. Sent on to the UPDATE, a zero change would be refused for a user
    // without a row.
    if (delta == 0) return Balance(tx, uid, kind);
    // One conditional statement checks and changes the balance, so two calls racing on
    // different server nodes cannot both spend the same coins.
    const auto row =
        delta > 0 ? tx.QueryOne("INSERT INTO currencies (uid, kind, balance) VALUES (?, ?, ?) "
                                "ON CONFLICT (uid, kind) DO UPDATE SET balance = currencies.balance + excluded.balance "
                                "WHERE currencies.balance + excluded.balance <= ? RETURNING balance",
                                {uid, kindNumber, delta, kMaxBalance})
                  : tx.QueryOne("UPDATE currencies SET balance = balance + ? "
                                "WHERE uid = ? AND kind = ? AND balance + ? >= 0 RETURNING balance",
                                {delta, uid, kindNumber, delta});
    // With 30 stored and a delta of -50 the UPDATE matches nothing, so no row comes back.
    if (!row) return std::nullopt;
    const int64_t after = row->Int(0);
    // Numbers each user's ledger from 1.
    auto seq = tx.QueryOne("SELECT COALESCE(MAX(seq), 0) + 1 FROM ledger WHERE uid = ?", {uid});
    tx.Execute("INSERT INTO ledger (uid, seq, kind, reason, delta, balance_after, request_id, at) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {uid, seq->Int(0), kindNumber, reason, delta, after, requestId, now});
    return after;
}

}  // namespace zuli::server::Wallet
