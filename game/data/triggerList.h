#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace engine {
class Random;
}

namespace zuli {

// What a touched trigger sets off, keyed by the trigger's course type.
class triggerList final : public KeyedTableList<triggerRow, &triggerRow::id> {
public:
    triggerList() : KeyedTableList("triggerFile") {}

    // Sets _Type to the trigger's type and returns an id drawn from its rates (0 for none);
    // returns 0 and leaves _Type unchanged for an unknown trigger.
    int GetPattern(int _Idx, int& _Type, engine::Random& random) const;
    // The look of the trigger's missiles; 1 for an unknown trigger.
    int GetIdMissileType(int index) const;
};

}  // namespace zuli
