/*
 * Equips costumes, pays friend rewards and completes treasures. Each handler loads the user's
 * collection inside its transaction, lets CollectionRules judge the request against it, and writes
 * only after the rule agrees. A refusal answers with the path's own record plus an error.
 */
#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/MetaCommon.h"
#include "server/rules/CollectionRules.h"
#include "server/storage/ItemStore.h"
#include "server/storage/TreasureStore.h"
#include "server/storage/UserStore.h"

namespace zuli::server {

namespace {

Reply Equip(const RequestContext& ctx, Transaction& tx, const Json& body) {
    const auto r = wire::FromJson<TavorneWebApi::Costume_Request>(body);
    const auto equipped = CollectionRules(*ctx.tables).Equip(LoadCollection(tx, ctx.uid), r.costume);
    if (!equipped.Ok()) return RefuseWith(TavorneWebApi::Costume_Response{}, equipped.Error());
    // What gets stored is the value the rule returned, not the number from the request.
    UserStore::SetCostume(tx, ctx.uid, equipped.Value());
    return Reply::Ok(TavorneWebApi::Costume_Response{});
}

Reply FriendReward(const RequestContext& ctx, Transaction& tx, const Json& body) {
    const auto r = wire::FromJson<TavorneWebApi::FriendReward_Request>(body);
    const CollectionState state = LoadCollection(tx, ctx.uid);
    const auto claim = CollectionRules(*ctx.tables).ClaimFriendReward(state, r.friend_id);

    TavorneWebApi::FriendReward_Response answer;
    if (!claim.Ok()) {
        FillTotals(tx, ctx.uid, answer);
        // The requested id may not be among the user's friends, so it is looked up with find and
        // reported with a count of 0 when absent.
        const auto known = state.friends.find(r.friend_id);
        answer.friend_ = {r.friend_id, known == state.friends.end() ? 0 : known->second};
        return RefuseWith(answer, claim.Error());
    }
    // AddFriend takes a difference, not a new total: with 12 rescues held and 2 left after the
    // claim it gets 2 - 12 = -10. The at() lookup throws for a friend missing from the state, so
    // it relies on the rule refusing such a claim.
    const FriendRewardClaim& c = claim.Value();
    // The level's rescues are spent, so the next reward needs `count` more.
    ItemStore::AddFriend(tx, ctx.uid, c.friendId, c.friendCountAfter - state.friends.at(c.friendId));
    if (!ApplyDelta(tx, ctx, c.delta, "friend_reward")) return Reply::BadRequest("the reward would exceed the largest balance");
    FillTotals(tx, ctx.uid, answer);
    answer.friend_ = {c.friendId, c.friendCountAfter};
    answer.reward = {c.reward.type, c.reward.count};
    return Reply::Ok(answer);
}

Reply TreasureComplete(const RequestContext& ctx, Transaction& tx, const Json& body) {
    const auto r = wire::FromJson<TavorneWebApi::Treasrue_Request>(body);
    const auto done = CollectionRules(*ctx.tables).CompleteTreasure(LoadCollection(tx, ctx.uid), r.treasure_id);
    TavorneWebApi::Treasrue_Response answer;
    if (!done.Ok()) return RefuseWith(answer, done.Error());
    // The store has the last word: if the completion is already recorded, the call is refused
    // before any pieces are removed.
    if (!TreasureStore::Complete(tx, ctx.uid, r.treasure_id, ctx.now))
        return RefuseWith(answer, Refuse(RuleError::AlreadyClaimed, "the treasure is already complete"));
    // The pieces go with the completion, as the client's save drops them.
    ItemStore::RemoveItem(tx, ctx.uid, r.treasure_id);
    answer.treasure = r.treasure_id;
    return Reply::Ok(answer);
}

}  // namespace

void RegisterCollectionHandlers(HandlerRegistry& registry) {
    registry.Add({"zuli/collect/costume/equip", Auth::Session, TxKind::Write, Equip});
    registry.Add({"zuli/collect/friend/reward", Auth::Session, TxKind::Write, FriendReward});
    registry.Add({"zuli/collect/treasure/complete", Auth::Session, TxKind::Write, TreasureComplete});
}

}  // namespace zuli::server
