/*
 * Answers the current season's ranking and a user's ranking history, both in read transactions.
 * The season comes from the server's calendar, and SeasonStanding supplies the caller's own place
 * in both handlers. The history sets that live standing beside the results of settled seasons.
 */
#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/MetaCommon.h"
#include "server/rules/RankingRules.h"
#include "server/rules/SeasonStanding.h"
#include "server/storage/SeasonStore.h"

namespace zuli::server {

namespace {

Reply RankGet(const RequestContext& ctx, Transaction& tx, const Json& body) {
    const auto r = wire::FromJson<TavorneWebApi::RankingLoad_Request>(body);
    // The bounds used for the query are the ones ClampPage returns, not those of the request.
    const auto page = RankingRules::ClampPage(r.start, r.end);
    if (!page.Ok()) return Reply::BadRequest(page.Error().message);
    const int32_t season = CalendarOf(ctx).season;
    // Each row's percent is worked out from its rank and this count of the season's players.
    const int64_t players = SeasonStore::Players(tx, season);

    TavorneWebApi::RankingLoad_Response answer;
    // The caller's own standing is sent whichever page was asked for.
    answer.rank = SeasonStanding(tx, season, ctx.uid);
    answer.season = std::to_string(season);
    for (const RankedEntry& e : SeasonStore::Page(tx, season, page.Value().start, page.Value().end))
        answer.top_100.push_back(
            {e.rank, RankingRules::Percent(e.rank, players), e.uid, e.costume, e.name, Clamp32(e.score)});
    return Reply::Ok(answer);
}

// Now: this season's standing; best: the best settled season (this one while none is);
// the counters count the settled seasons.
Reply RankHistory(const RequestContext& ctx, Transaction& tx, const Json&) {
    const int32_t season = CalendarOf(ctx).season;
    const TavorneWebApi::RankData now = SeasonStanding(tx, season, ctx.uid);
    const auto results = SeasonStore::Results(tx, ctx.uid);

    TavorneWebApi::RankingHistory_Response answer;
    auto& h = answer.rank_history;
    h.uid = ctx.uid;
    h.now_season = std::to_string(season);
    h.now_rank = now.rank;
    h.now_score = now.score;
    h.now_costume = now.costume;
    // Without a settled season the current standing serves as the best, provided the user has a
    // rank: someone 7th in a first season gets best_rank 7 and best_season equal to now_season.
    // With neither, the best fields keep the record's initial values.
    if (const auto best = RankingRules::Best(results)) {
        h.best_season = std::to_string(best->season);
        h.best_rank = best->rank;
        // A settled score is narrowed for the answer here; now.score already comes from a wire
        // record and is copied as it is.
        h.best_score = Clamp32(best->score);
        h.best_costume = best->costume;
    } else if (now.rank > 0) {
        h.best_season = h.now_season;
        h.best_rank = now.rank;
        h.best_score = now.score;
        h.best_costume = now.costume;
    }
    // Asked of the store and not counted from `results`, which holds settled seasons only.
    h.join = SeasonStore::SeasonsJoined(tx, ctx.uid);
    const RankingRules::Awards a = RankingRules::CountAwards(results);
    h.top1_count = a.top1;
    h.top2_count = a.top2;
    h.top3_count = a.top3;
    h.top100_count = a.top100;
    h.top1percent_count = a.top1percent;
    answer.result = "ok";
    return Reply::Ok(answer);
}

}  // namespace

void RegisterRankHandlers(HandlerRegistry& registry) {
    registry.Add({"zuli/rank/get", Auth::Session, TxKind::Read, RankGet});
    registry.Add({"zuli/rank/history", Auth::Session, TxKind::Read, RankHistory});
}

}  // namespace zuli::server
