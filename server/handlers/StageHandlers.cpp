/*
 * Books the result of one stage run for the signed-in user. The posted numbers, costume and
 * rescued friends are checked against limits computed from the tables before anything is written;
 * then come coins, friends, boxes, best score and season entry, and last the new balances are read
 * for the answer. A refusal can still follow the first writes, which is sound because ApiDispatch
 * commits only a 200 reply whose commit flag is set, so a BadRequest drops whatever the
 * transaction already holds.
 */
#include <map>

#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"
#include "server/handlers/Handlers.h"
#include "server/rules/BoxRoll.h"
#include "server/rules/SeasonEntry.h"
#include "server/rules/StageRules.h"
#include "server/storage/ItemStore.h"
#include "server/storage/UserStore.h"
#include "server/storage/Wallet.h"

namespace zuli::server {

namespace {

// Over("score", 5000) gives "score: more than one run can hold (5000)".
std::string Over(const char* field, int64_t limit) {
    return std::string(field) + ": more than one run can hold (" + std::to_string(limit) + ")";
}

// Checks a run's result against the tables and books it: coins := coins + result_coin -
// consume_coin, friends' totals, the boxes' contents, the best score and the season entry.
Reply StageResult(const RequestContext& ctx, Transaction& tx, const Json& body) {
    const auto r = wire::FromJson<TavorneWebApi::StageResult_Request>(body);
    const TableManager& tables = *ctx.tables;

    // Paired with their names so that one loop can refuse a negative value and say which field
    // held it.
    const std::pair<const char*, int32_t> numbers[] = {{"score", r.score},
                                                       {"costume", r.costume},
                                                       {"result_coin", r.result_coin},
                                                       {"consume_coin", r.consume_coin},
                                                       {"box_count", r.box_count}};
    for (const auto& [field, value] : numbers) {
        if (value < 0) return Reply::BadRequest(std::string(field) + ": must not be negative");
    }
    const RunLimits limits = ComputeRunLimits(tables);
    if (r.score > limits.maxScore) return Reply::BadRequest(Over("score", limits.maxScore));
    if (r.result_coin > limits.maxCoins) return Reply::BadRequest(Over("result_coin", limits.maxCoins));
    if (r.box_count > limits.maxBoxes) return Reply::BadRequest(Over("box_count", limits.maxBoxes));
    if (r.consume_coin > limits.maxSpend) return Reply::BadRequest(Over("consume_coin", limits.maxSpend));
    // Costume 0 passes without a lookup; other ids need a row in the table.
    if (r.costume != 0 && !tables.costumelist.GetRow(r.costume)) return Reply::BadRequest("costume: unknown costume");

    // Entries for the same friend are summed, so 2 and 3 for one id reach the store as a single
    // addition of 5.
    std::map<int32_t, int64_t> rescued;
    int64_t rescues = 0;
    for (size_t i = 0; i < r.rescue.size(); ++i) {
        const auto& f = r.rescue[i];
        const std::string where = "rescue[" + std::to_string(i) + "]";
        if (f.friend_count < 0) return Reply::BadRequest(where + ".friend_count: must not be negative");
        if (!tables.friendlist.GetRow(f.friend_id)) return Reply::BadRequest(where + ".friend_id: unknown friend");
        rescued[f.friend_id] += f.friend_count;
        rescues += f.friend_count;
    }
    if (rescues > limits.maxRescues) return Reply::BadRequest(Over("rescue", limits.maxRescues));

    const int64_t coins = Wallet::Balance(tx, ctx.uid, Currency::Coin);
    // The run's own coins may pay for its spending: with 100 owned, 50 won and 120 spent the check
    // passes, and the single booking below is -70, leaving 30.
    if (r.consume_coin > coins + r.result_coin)
        return Reply::BadRequest("consume_coin: more than the user's coins and the run's together");
    if (!Wallet::Apply(tx, ctx.uid, Currency::Coin, int64_t{r.result_coin} - r.consume_coin, "stage", ctx.requestId,
                       ctx.now))
        return Reply::BadRequest("result_coin: the coins would exceed the largest balance");

    TavorneWebApi::StageResult_Response answer;
    for (const auto& [id, count] : rescued) {
        const int64_t total = ItemStore::AddFriend(tx, ctx.uid, id, count);
        // Only the number sent back is capped here, so that it fits the 32-bit field.
        answer.friend_.push_back({id, static_cast<int32_t>(std::min<int64_t>(total, Wallet::kMaxBalance))});
    }

    answer.box_result = RollBoxes(tables, BoxSeed(ctx.uid, ctx.requestId), r.box_count);
    int64_t boxCoins = 0;
    // Coins from several boxes are added up first and booked once, under "box" rather than
    // "stage".
    for (const auto& box : answer.box_result) {
        if (box.type == 6) ItemStore::AddItem(tx, ctx.uid, box.reward_id, box.count);
        else if (box.type == 1) boxCoins += box.count;
    }
    if (boxCoins > 0 && !Wallet::Apply(tx, ctx.uid, Currency::Coin, boxCoins, "box", ctx.requestId, ctx.now))
        return Reply::BadRequest("box_count: the coins would exceed the largest balance");

    const int64_t best = UserStore::RaiseBestScore(tx, ctx.uid, r.score);
    answer.rank = SeasonEntry(ctx, tx, ctx.uid, r.score, r.costume, best);

    // Read after both coin bookings, so the answer shows the final balances.
    const Balances b = Wallet::Read(tx, ctx.uid);
    answer.coin = static_cast<int32_t>(b.coin);
    answer.pcash = static_cast<int32_t>(b.pcash);
    answer.fcash = static_cast<int32_t>(b.fcash);
    return Reply::Ok(answer);
}

}  // namespace

void RegisterStageHandlers(HandlerRegistry& registry) {
    // Auth::Session is what fills ctx.uid. TxKind::Write makes the dispatch lock the user and
    // replay the stored answer for a repeated idempotency key, so a retry does not book the run
    // twice.
    registry.Add({"zuli/stage/result", Auth::Session, TxKind::Write, StageResult});
}

}  // namespace zuli::server
