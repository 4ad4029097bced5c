#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The companions that swim in to be rescued, keyed by companion id.
class friendsList final : public KeyedTableList<friendsRow, &friendsRow::id> {
public:
    friendsList() : KeyedTableList("friendsFile") {}
};

}  // namespace zuli
