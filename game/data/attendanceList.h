#pragma once

#include "game/data/ProgressionRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The daily attendance calendar, keyed by day number.
class attendanceList final : public KeyedTableList<attendanceRow, &attendanceRow::id> {
public:
    attendanceList() : KeyedTableList("attendanceFile") {}
};

}  // namespace zuli
