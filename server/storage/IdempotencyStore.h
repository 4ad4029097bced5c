#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/Storage.h"

namespace zuli::server {

// Answers of calls sent with an idempotency key, kept with the call's changes in one
// transaction: either both are there or neither.
namespace IdempotencyStore {
struct Stored {
    std::string path;
    int status = 200;
    std::string body;
};
std::optional<Stored> Find(Transaction& tx, const std::string& uid, const std::string& key);
void Save(Transaction& tx, const std::string& uid, const std::string& key, const std::string& path, int status,
          const std::string& body, int64_t now);
}  // namespace IdempotencyStore

}  // namespace zuli::server
