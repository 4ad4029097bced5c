#pragma once

#include <string>

namespace zuli {

class TableManager;

// The interface picture of a costume: the swimmer in its skin, facing right. Empty for a
// costume the table does not have.
std::string CostumePicture(const TableManager* tables, int costume);

}  // namespace zuli
