#pragma once

#include <string>

#include "server/rules/PrizeWheel.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// The prize wheel's per-user state.
namespace WheelStore {
PrizeWheelState Load(Transaction& tx, const std::string& uid);
// Writes `after` only while the stored state is still `before`: a turn decided on a stale
// state changes nothing and answers false.
bool Store(Transaction& tx, const std::string& uid, const PrizeWheelState& before, const PrizeWheelState& after);
}  // namespace WheelStore

}  // namespace zuli::server
