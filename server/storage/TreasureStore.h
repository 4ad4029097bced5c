#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/storage/Storage.h"

namespace zuli::server {

// Completed treasures.
namespace TreasureStore {
std::vector<int32_t> Completed(Transaction& tx, const std::string& uid);
// False (and nothing written) when the treasure was completed already.
bool Complete(Transaction& tx, const std::string& uid, int32_t treasureId, int64_t now);
}  // namespace TreasureStore

}  // namespace zuli::server
