#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The companions of the collection and their rescue rewards, keyed by collection friend id.
class friendList final : public KeyedTableList<friendRow, &friendRow::id> {
public:
    friendList() : KeyedTableList("friendFile") {}

    // The first row in table order whose friends_id is the given companion id, or nothing.
    const friendRow* GetFriendId(int index) const;
};

}  // namespace zuli
