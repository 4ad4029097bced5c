/*
 * Reads a user's place in a season and settles the seasons that have ended. SeasonStanding works
 * inside the caller's transaction, while SettleEndedSeasons opens its own. StartSeasonSettlement
 * ties the latter to a SeasonSettler thread, converting between the clock's seconds and the
 * settler's milliseconds.
 */
#include "server/rules/SeasonStanding.h"

#include "game/data/SeasonCalendar.h"
#include "server/rules/RankingRules.h"
#include "server/storage/SeasonStore.h"
#include "server/storage/UserStore.h"

namespace zuli::server {

namespace {

}  // namespace

TavorneWebApi::RankData SeasonStanding(Transaction& tx, int32_t season, const std::string& uid) {
    TavorneWebApi::RankData d;
    d.uid = uid;
    // A user without an entry keeps the default rank, percent and score and gets only name and
    // costume from the user record; an unknown uid comes back with just the uid filled in.
    if (const auto entry = SeasonStore::EntryOf(tx, season, uid)) {
        d.rank = entry->rank;
        d.percent = RankingRules::Percent(entry->rank, SeasonStore::Players(tx, season));
        d.costume = entry->costume;
        d.name = entry->name;
        d.score = Clamp32(entry->score);
    } else if (const auto user = UserStore::Find(tx, uid)) {
        d.costume = user->costume;
        d.name = user->name;
    }
    return d;
}

int SettleEndedSeasons(Database& db, int32_t season, int64_t now) {
    auto tx = db.Begin(TxKind::Write);
    int settled = 0;
    // All ended seasons share one transaction, committed after the loop, so a throw on one of them
    // skips the commit for the whole batch.
    for (int32_t ended : SeasonStore::Unsettled(*tx, season)) settled += SeasonStore::Settle(*tx, ended, now) ? 1 : 0;
    tx->Commit();
    return settled;
}

std::unique_ptr<SeasonSettler> StartSeasonSettlement(Database& db, const ServerClock& clock, int32_t utcOffset,
                                                     ServerLog& log) {
    // The lambdas hold db, clock and log by reference and run on the settler's thread, so all
    // three must outlive the returned settler; destroying it joins the thread.
    auto settler = std::make_unique<SeasonSettler>(
        [&clock] { return clock.NowSeconds() * 1000; }, utcOffset, [&db, &log, utcOffset](int64_t nowMs) {
            // An exception leaving the thread function would terminate the process, so standard
            // exceptions end here as a log line and the thread lives on.
            try {
                SettleEndedSeasons(db, SeasonCalendar::SeasonAt(nowMs / 1000, utcOffset), nowMs / 1000);
            } catch (const std::exception& e) {
                log.Line(std::string("season settlement failed: ") + e.what());
            }
        });
    settler->Start();
    return settler;
}

}  // namespace zuli::server
