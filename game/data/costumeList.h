#pragma once

#include "game/data/ProgressionRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The submarine costumes, keyed by costume index.
class costumeList final : public KeyedTableList<costumeRow, &costumeRow::id> {
public:
    costumeList() : KeyedTableList("costumeFile") {}
};

}  // namespace zuli
