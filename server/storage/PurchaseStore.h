#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/storage/Storage.h"

namespace zuli::server {

struct PurchaseRecord {
    int32_t productId = 0;
    int64_t at = 0;  // Unix seconds
};

// What each user bought.
namespace PurchaseStore {
std::vector<PurchaseRecord> List(Transaction& tx, const std::string& uid);
bool HasOneTime(Transaction& tx, const std::string& uid, int32_t productId);
// False (and nothing written) when a one-time product was bought already.
bool Insert(Transaction& tx, const std::string& uid, int32_t productId, bool oneTime, int64_t now);
}  // namespace PurchaseStore

}  // namespace zuli::server
