/*
 * Stores a call's answer under user and request key, so that Find can return the same path, status
 * and body later. Save has no conflict clause: callers look with Find first.
 */
#include "server/storage/IdempotencyStore.h"

namespace zuli::server::IdempotencyStore {

std::optional<Stored> Find(Transaction& tx, const std::string& uid, const std::string& key) {
    auto row = tx.QueryOne("SELECT path, status, body FROM idempotency WHERE uid = ? AND request_key = ?", {uid, key});
    if (!row) return std::nullopt;
    // The indexes follow the column order of the SELECT.
    return Stored{row->Text(0), static_cast<int>(row->Int(1)), row->Text(2)};
}

void Save(Transaction& tx, const std::string& uid, const std::string& key, const std::string& path, int status,
          const std::string& body, int64_t now) {
    tx.Execute("INSERT INTO idempotency (uid, request_key, path, status, body, at) VALUES (?, ?, ?, ?, ?, ?)",
               {uid, key, path, int64_t{status}, body, now});
}

}  // namespace zuli::server::IdempotencyStore
