#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/wire/ResponseRecords.h"
#include "server/core/ServerClock.h"
#include "server/core/ServerLog.h"
#include "server/rules/SeasonSettler.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// A user's place in a season as the wire's RankData: rank and percent (0 without an entry),
// the entry's score and costume, the user's name.
TavorneWebApi::RankData SeasonStanding(Transaction& tx, int32_t season, const std::string& uid);

// Settles every season that ended before `season` and is not settled yet, in its own write
// transaction; the number settled.
int SettleEndedSeasons(Database& db, int32_t season, int64_t now);

// The running settler of a server: SettleEndedSeasons at start and at every season's end by
// `clock`; a failure goes to the log and the next round tries again.
std::unique_ptr<SeasonSettler> StartSeasonSettlement(Database& db, const ServerClock& clock, int32_t utcOffset,
                                                     ServerLog& log);

}  // namespace zuli::server
