/*
 * Decides whether a costume may be equipped, a friend's reward paid or a treasure completed, from
 * the static tables and a snapshot of the user's counts. Equip, ClaimFriendReward and
 * CompleteTreasure first look up the table row, then test the state, and return either a refusal
 * or the values to book. The state is taken by const reference and never changed here, so spending
 * rescues or removing pieces is left to the caller.
 */
#include "server/rules/CollectionRules.h"

#include <string>

#include "game/data/TableManager.h"

namespace zuli::server {

namespace {

// Absence from the map means a count of 0. find is used because operator[] would insert an entry
// and cannot be called on a const map.
int32_t CountOf(const std::map<int32_t, int32_t>& counts, int32_t id) {
    const auto it = counts.find(id);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace

// Ids below 2 pass without an item entry, and the table is not consulted, so an unknown low id
// passes here too; Equip therefore checks the table first.
bool CollectionRules::OwnsCostume(const CollectionState& state, int32_t costumeId) const {
    return costumeId < 2 || CountOf(state.items, costumeId) > 0;
}

RuleResult<int32_t> CollectionRules::Equip(const CollectionState& state, int32_t costume) const {
    const costumeRow* row = nullptr;
    // The match is on the row's costume_id, not on the map key, hence the scan instead of a key
    // lookup; if two rows shared a costume_id, the first would win.
    for (const auto& [id, r] : tables_.costumelist.Data) {
        if (r.costume_id == costume) {
            row = &r;
            break;
        }
    }
    if (!row) return Refuse(RuleError::BadInput, "no costume " + std::to_string(costume));
    if (!OwnsCostume(state, row->costume_id))
        return Refuse(RuleError::NotOwned, "costume " + std::to_string(costume) + " is not owned");
    return row->costume_id;
}

RuleResult<FriendRewardClaim> CollectionRules::ClaimFriendReward(const CollectionState& state,
                                                                 int32_t friendId) const {
    const friendRow* row = tables_.friendlist.GetRow(friendId);
    if (!row) return Refuse(RuleError::BadInput, "no friend " + std::to_string(friendId));
    const int32_t rescued = CountOf(state.friends, friendId);
    // A row count of 0 or less is refused as well: otherwise a claim would cost no rescues and
    // could be repeated without end.
    if (row->count <= 0 || rescued < row->count)
        return Refuse(RuleError::NotYet, "friend " + std::to_string(friendId) + " has " + std::to_string(rescued) +
                                             " of " + std::to_string(row->count) + " rescues");
    FriendRewardClaim claim;
    claim.friendId = friendId;
    // Surplus rescues stay: with 7 rescues and a count of 3 the claim leaves 4, enough for another
    // claim at once.
    claim.friendCountAfter = rescued - row->count;
    // reward_type 1 pays coins, every other value diamonds (the free ones: earned in play).
    const bool coins = row->reward_type == 1;
    // The delta changes the balance and the grant is what the answer lists, so both must follow
    // the same coins flag and amount.
    claim.delta = coins ? CurrencyDelta{row->reward, 0, 0} : CurrencyDelta{0, row->reward, 0};
    claim.reward = {coins ? 1 : 5, 0, row->reward};
    return claim;
}

RuleResult<TreasureCompletion> CollectionRules::CompleteTreasure(const CollectionState& state,
                                                                 int32_t treasureId) const {
    const TreasureRow* row = tables_.treasurelist.GetRow(treasureId);
    if (!row) return Refuse(RuleError::BadInput, "no treasure " + std::to_string(treasureId));
    // Tested before the pieces, so a completed treasure is reported as claimed even when no pieces
    // are left.
    if (state.treasures.count(treasureId))
        return Refuse(RuleError::AlreadyClaimed, "treasure " + std::to_string(treasureId) + " is already complete");
    const int32_t pieces = CountOf(state.items, treasureId);
    if (pieces < row->count)
        return Refuse(RuleError::NotYet, "treasure " + std::to_string(treasureId) + " has " + std::to_string(pieces) +
                                             " of " + std::to_string(row->count) + " pieces");
    // Takes all pieces held, not just the required number: 12 pieces against a count of 10 gives
    // piecesUsed 12.
    return TreasureCompletion{treasureId, pieces};
}

}  // namespace zuli::server
