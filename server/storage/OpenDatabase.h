#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/storage/Storage.h"

namespace zuli::server {

// The database a storage setting names: "sqlite:PATH", "postgres://..." or "postgresql://..."
// (a libpq URI); empty is sqlite:<dataDir>/zuli.db. Throws StorageError for an unknown form or
// a database that cannot be opened.
std::unique_ptr<Database> OpenDatabase(const std::string& storage, const std::filesystem::path& dataDir,
                                       size_t connections);

// Whether the setting names PostgreSQL.
bool IsPostgresStorage(const std::string& storage);

}  // namespace zuli::server
