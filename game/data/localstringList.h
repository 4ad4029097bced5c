#pragma once

#include "game/data/ProgressionRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// Localised texts, keyed by text key, one column per language.
class localstringList final : public KeyedTableList<localstringRow, &localstringRow::id> {
public:
    localstringList() : KeyedTableList("localstringFile") {}
};

}  // namespace zuli
