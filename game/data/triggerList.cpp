/*
 * Looks up a trigger row and draws from its rates, with fixed answers for unknown triggers.
 */
#include "game/data/triggerList.h"

namespace zuli {

int triggerList::GetPattern(int _Idx, int& _Type, engine::Random& random) const {
    const triggerRow* row = GetRow(_Idx);
    // A draw can also give 0, so only an untouched _Type marks this case.
    if (!row) return 0;
    _Type = row->type;
    return row->triggerRate.Draw(random);
}

int triggerList::GetIdMissileType(int index) const {
    const triggerRow* row = GetRow(index);
    return row ? row->MissileType : 1;
}

}  // namespace zuli
