#pragma once

#include <map>
#include <string>

#include "server/storage/Storage.h"

namespace zuli::servertest {

// Checks, for every user, that the ledger's deltas sum to the balance, that the balances after
// follow one another row by row and that none is negative; the coin balance of each user.
std::map<std::string, int64_t> CheckLedger(server::Database& db);

}  // namespace zuli::servertest
