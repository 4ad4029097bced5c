#pragma once

#include <string>
#include <vector>

#include "server/storage/Storage.h"

namespace zuli::server {

// One schema step. Each is a file server/storage/migrations/<number>_<name>.sql, built into
// the program; the number orders them and is recorded once applied. Numbers 1000-1999 are the
// core's (users, sessions, currencies, ledger, ...), 2000-2999 the meta game's.
struct Migration {
    int number = 0;
    std::string name;
    std::string sql;
};

// Every migration of the build, in number order.
const std::vector<Migration>& BuiltInMigrations();

// Applies, in number order, each migration not yet recorded, each in its own transaction;
// the numbers it applied. Throws StorageError on a failing step or a repeated number.
std::vector<int> ApplyMigrations(Database& db, const std::vector<Migration>& migrations);

}  // namespace zuli::server
