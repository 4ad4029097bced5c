/*
 * Keeps a user's purchase log and, in a second table, a marker for each one-time product bought.
 * Insert writes both through the caller's transaction, so neither lasts unless the caller commits.
 */
#include "server/storage/PurchaseStore.h"

namespace zuli::server::PurchaseStore {

std::vector<PurchaseRecord> List(Transaction& tx, const std::string& uid) {
    std::vector<PurchaseRecord> list;
    for (const auto& row : tx.Query("SELECT product_id, bought_at FROM purchases WHERE uid = ? ORDER BY seq", {uid}))
        list.push_back({static_cast<int32_t>(row.Int(0)), row.Int(1)});
    return list;
}

bool HasOneTime(Transaction& tx, const std::string& uid, int32_t productId) {
    return tx.QueryOne("SELECT 1 FROM one_time_purchases WHERE uid = ? AND product_id = ?", {uid, int64_t{productId}})
        .has_value();
}

bool Insert(Transaction& tx, const std::string& uid, int32_t productId, bool oneTime, int64_t now) {
    // The marker goes in first: zero changed rows means the product was bought before, and the log
    // stays untouched.
    if (oneTime && tx.Execute("INSERT INTO one_time_purchases (uid, product_id, bought_at) VALUES (?, ?, ?) "
                              "ON CONFLICT DO NOTHING",
                              {uid, int64_t{productId}, now}) != 1)
        return false;
    // MAX is null for a user without purchases, so the first seq is 1; after 1, 2, 3 comes 4.
    const auto seq = tx.QueryOne("SELECT COALESCE(MAX(seq), 0) + 1 FROM purchases WHERE uid = ?", {uid});
    tx.Execute("INSERT INTO purchases (uid, seq, product_id, bought_at) VALUES (?, ?, ?, ?)",
               {uid, seq->Int(0), int64_t{productId}, now});
    return true;
}

}  // namespace zuli::server::PurchaseStore
