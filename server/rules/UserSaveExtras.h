#pragma once

#include <string>

#include "game/wire/UserDataRecords.h"
#include "server/http/RequestContext.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// Fills what the meta game keeps into the user save that "zuli/auth/load" answers: attendance,
// bought products, completed treasures, the ranking fields of user_data. Runs after the core
// filled uid, name, currencies, best score, equipped costume, items (costumes and treasure
// pieces) and friends, inside the load's read transaction. The core's version
// (rules/UserSaveExtras.cpp) adds nothing; the meta game replaces that file.
void FillMetaSave(const RequestContext& ctx, Transaction& tx, TavorneWebApi::UserData_Response& save);

}  // namespace zuli::server
