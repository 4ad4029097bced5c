/*
 * Reads and updates the user rows: name, costume and best score. The functions run in the caller's
 * transaction and leave the commit to it.
 */
#include "server/storage/UserStore.h"

namespace zuli::server::UserStore {

std::optional<UserRow> Find(Transaction& tx, const std::string& uid) {
    auto row = tx.QueryOne("SELECT uid, name, costume, best_score FROM users WHERE uid = ?", {uid});
    if (!row) return std::nullopt;
    return UserRow{row->Text(0), row->Text(1), static_cast<int32_t>(row->Int(2)), row->Int(3)};
}

bool Create(Transaction& tx, const std::string& uid, const std::string& name, int64_t now) {
    return tx.Execute("INSERT INTO users (uid, name, costume, best_score, created_at) VALUES (?, ?, 0, 0, ?) "
                      "ON CONFLICT (uid) DO NOTHING",
                      {uid, name, now}) > 0;
}

int64_t RaiseBestScore(Transaction& tx, const std::string& uid, int64_t score) {
    // The CASE keeps a higher stored score, yet the row is still updated so that RETURNING has
    // something to give: with 500 stored, a score of 300 returns 500. An unknown uid gives 0.
    auto row = tx.QueryOne(
        "UPDATE users SET best_score = CASE WHEN best_score < ? THEN ? ELSE best_score END WHERE uid = ? "
        "RETURNING best_score",
        {score, score, uid});
    return row ? row->Int(0) : 0;
}

void SetCostume(Transaction& tx, const std::string& uid, int32_t costume) {
    tx.Execute("UPDATE users SET costume = ? WHERE uid = ?", {int64_t{costume}, uid});
}

}  // namespace zuli::server::UserStore
