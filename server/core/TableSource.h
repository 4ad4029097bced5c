#pragma once

#include <filesystem>
#include <string>

#include "game/data/TableManager.h"

namespace zuli::server {

// Loads every table from the content folder when it is given (Tables/<name>.txt, as content/
// holds them), else from the shipped bundles folder (through its catalogue); false with the
// reason in `error` when a table is missing or does not read.
bool LoadServerTables(TableManager& tables, const std::filesystem::path& contentDir,
                      const std::filesystem::path& bundlesDir, std::string& error);

}  // namespace zuli::server
