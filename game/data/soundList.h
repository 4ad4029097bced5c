#pragma once

#include "game/data/ProgressionRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The sounds, keyed by the name callers play.
class soundList final : public KeyedTableList<soundRow, &soundRow::id> {
public:
    soundList() : KeyedTableList("soundFile") {}
};

}  // namespace zuli
