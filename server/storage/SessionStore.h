#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/Storage.h"

namespace zuli::server {

// Game-server sessions, stored by the SHA-256 of their key so a copy of the database does not
// hand out live sessions.
namespace SessionStore {
// A fresh 128-bit random key for the user.
std::string Create(Transaction& tx, const std::string& uid, int64_t now);

struct Found {
    std::string uid;
    bool needsTouch = false;  // last seen long enough ago that it should be written again
};
// The session's user when the key is known and was used within `idleSeconds`.
std::optional<Found> Find(Transaction& tx, const std::string& key, int64_t now, int64_t idleSeconds);
void Touch(Transaction& tx, const std::string& key, int64_t now);
}  // namespace SessionStore

}  // namespace zuli::server
