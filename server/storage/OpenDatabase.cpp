/*
 * Chooses the database backend from the prefix of the storage setting and opens it with the given
 * number of connections.
 */
#include "server/storage/OpenDatabase.h"

#include "server/storage/PostgresDatabase.h"
#include "server/storage/SqliteDatabase.h"

namespace zuli::server {

bool IsPostgresStorage(const std::string& storage) {
    // rfind with position 0 matches at the start only, so it is a prefix test.
    return storage.rfind("postgres://", 0) == 0 || storage.rfind("postgresql://", 0) == 0;
}

std::unique_ptr<Database> OpenDatabase(const std::string& storage, const std::filesystem::path& dataDir,
                                       size_t connections) {
    if (storage.empty()) return std::make_unique<SqliteDatabase>(dataDir / "zuli.db", connections);
    if (storage.rfind("sqlite:", 0) == 0) {
        const std::string path = storage.substr(7);
        if (path.empty()) throw StorageError("storage: sqlite: needs a file (sqlite:PATH)");
        return std::make_unique<SqliteDatabase>(path, connections);
    }
    if (IsPostgresStorage(storage)) return std::make_unique<PostgresDatabase>(storage, connections);
    throw StorageError("storage: \"" + storage.substr(0, storage.find(':')) +
                       "\" is no storage (sqlite:PATH or postgres://...)");
}

}  // namespace zuli::server
