#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "server/storage/Storage.h"

namespace zuli::server {

// Owned items (costumes and treasure pieces share one list, as the user save does) and the
// totals of rescued friends.
namespace ItemStore {
using Counts = std::vector<std::pair<int32_t, int64_t>>;  // id, count, by id

Counts Items(Transaction& tx, const std::string& uid);
// Adds to the item's count (creating it); the count after. A negative `delta` takes away and
// must not go below 0 (the table's check fails the call).
int64_t AddItem(Transaction& tx, const std::string& uid, int32_t itemId, int64_t delta);
void RemoveItem(Transaction& tx, const std::string& uid, int32_t itemId);

Counts Friends(Transaction& tx, const std::string& uid);
int64_t AddFriend(Transaction& tx, const std::string& uid, int32_t friendId, int64_t delta);
}  // namespace ItemStore

}  // namespace zuli::server
