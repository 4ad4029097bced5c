#pragma once

#include <cstdint>
#include <string>

#include "game/wire/ResponseRecords.h"
#include "server/http/RequestContext.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// Enters a run's score into the current weekly season and answers the user's standing there
// (`MyRank` of the stage result). Called by "zuli/stage/result" inside its transaction after
// the best score was raised; `bestScore` is the user's best score after this run.
// The core's version (rules/SeasonEntry.cpp) keeps no seasons: rank 0, season 0, percent 0 and
// the best score; the meta game's ranking replaces that file.
TavorneWebApi::MyRank SeasonEntry(const RequestContext& ctx, Transaction& tx, const std::string& uid,
                                  int32_t score, int32_t costume, int64_t bestScore);

}  // namespace zuli::server
