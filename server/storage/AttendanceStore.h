#pragma once

#include <cstdint>
#include <string>

#include "server/rules/AttendanceRules.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// The attendance claims table.
namespace AttendanceStore {
AttendanceHistory Load(Transaction& tx, const std::string& uid);
// False (and nothing written) when that day's claim of that kind exists.
bool Insert(Transaction& tx, const std::string& uid, int64_t day, bool advertisement, int32_t cycle, int32_t cycleDay,
            int64_t now);
}  // namespace AttendanceStore

}  // namespace zuli::server
