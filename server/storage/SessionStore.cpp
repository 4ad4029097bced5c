#include "server/storage/SessionStore.h"

#include "server/identity/Crypto.h"

namespace zuli::server::SessionStore {

namespace {
// Writing last_seen on every read would make every read a write; a minute's slack on a day's
// expiry is not worth that.
constexpr int64_t kTouchEvery = 60;
}  // namespace

std::string Create(Transaction& tx, const std::string& uid, int64_t now) {
    std::string key = RandomHex(16);
    tx.Execute("INSERT INTO sessions (key_hash, uid, created_at, last_seen) VALUES (?, ?, ?, ?)",
               {Sha256Hex(key), uid, now, now});
    return key;
}

std::optional<Found> Find(Transaction& tx, const std::string& key, int64_t now, int64_t idleSeconds) {
    if (key.empty() || key.size() > 256) return std::nullopt;
    auto row = tx.QueryOne("SELECT uid, last_seen FROM sessions WHERE key_hash = ?", {Sha256Hex(key)});
    if (!row) return std::nullopt;
    const int64_t lastSeen = row->Int(1);
    if (now - lastSeen >= idleSeconds) return std::nullopt;
    return Found{row->Text(0), now - lastSeen >= kTouchEvery};
}

void Touch(Transaction& tx, const std::string& key, int64_t now) {
    tx.Execute("UPDATE sessions SET last_seen = ? WHERE key_hash = ? AND last_seen < ?", {now, Sha256Hex(key), now});
}

}  // namespace zuli::server::SessionStore
