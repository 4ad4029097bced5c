#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/TableManager.h"

namespace zuli {
class ResourceManager;
}

namespace zuli::app {

// The texts of the tables as they were read, by table name, for naming lines in errors.
using TableTexts = std::vector<std::pair<std::string, std::string>>;

// The checks of the content that are cheap enough for every start (a few milliseconds): every
// shipped bundle the start reads whole opens and holds undamaged payloads, no table has a
// quoted cell that runs over lines (a stray quote swallows the rows after it), and the rows and
// cross-references the game relies on are there. False with the first findings in error, each
// naming the table, the line and the reason.
bool CheckStart(const TableManager& tables, const TableTexts& texts, ResourceManager& resources,
                std::string* error);

// The table part of CheckStart: every finding, each naming the table, the line and the reason.
std::vector<std::string> CheckStartTables(const TableManager& tables, const TableTexts& texts);

}  // namespace zuli::app
