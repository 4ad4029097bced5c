/*
 * Reads one rule by its numeric key, with 0 for a missing row.
 */
#include "game/data/defineList.h"

namespace zuli {

int defineList::GetValue(DefineType _Type) const {
    const defineRow* row = GetRow(static_cast<int32_t>(_Type));
    return row ? row->Value : 0;
}

}  // namespace zuli
