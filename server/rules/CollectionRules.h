#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "server/rules/RuleOutcome.h"

namespace zuli {
class TableManager;
}

namespace zuli::server {

// The collection part of a user's state: item counts by item id (owned costumes and treasure
// pieces share them, as in the user save), rescue counts by friend id, completed treasures.
struct CollectionState {
    std::map<int32_t, int32_t> items;
    std::map<int32_t, int32_t> friends;
    std::set<int32_t> treasures;
};

struct FriendRewardClaim {
    int32_t friendId = 0;
    int32_t friendCountAfter = 0;  // the rescues left towards the next reward
    CurrencyDelta delta;
    Grant reward;  // FriendReward: type (1 coins, 5 free diamonds) and count
};

struct TreasureCompletion {
    int32_t treasureId = 0;
    int32_t piecesUsed = 0;  // the pieces entry is removed whole, as the client does
};

class CollectionRules {
public:
    explicit CollectionRules(const TableManager& tables) : tables_(tables) {}

    // Equipping needs a costume of the table (by its costume_id, the id the client sends)
    // that the user owns; costume_id below 2 belongs to everybody.
    RuleResult<int32_t> Equip(const CollectionState& state, int32_t costume) const;
    bool OwnsCostume(const CollectionState& state, int32_t costumeId) const;

    // A friend's reward once its rescues reach the friend table's count. Claiming spends
    // that many rescues, so every further `count` rescues is the next level's reward and a
    // level pays once; the client's bar then counts towards the next one.
    RuleResult<FriendRewardClaim> ClaimFriendReward(const CollectionState& state, int32_t friendId) const;

    // A treasure completes once, with at least the table's count of pieces.
    RuleResult<TreasureCompletion> CompleteTreasure(const CollectionState& state, int32_t treasureId) const;

private:
    const TableManager& tables_;
};

}  // namespace zuli::server
