#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/Storage.h"

namespace zuli::server {

struct UserRow {
    std::string uid;
    std::string name;
    int32_t costume = 0;
    int64_t bestScore = 0;
};

// The users table.
namespace UserStore {
std::optional<UserRow> Find(Transaction& tx, const std::string& uid);
// Adds the user when new; true when it was added.
bool Create(Transaction& tx, const std::string& uid, const std::string& name, int64_t now);
// Keeps the higher of the stored and the given score; the best score after the call.
int64_t RaiseBestScore(Transaction& tx, const std::string& uid, int64_t score);
void SetCostume(Transaction& tx, const std::string& uid, int32_t costume);
}  // namespace UserStore

}  // namespace zuli::server
