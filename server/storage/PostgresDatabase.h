#pragma once

#include <memory>
#include <string>

#include "server/storage/ConnectionPool.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// The PostgreSQL backend, for several server nodes on one database. Each call's transaction
// runs on a pooled connection of its own (READ COMMITTED); PostgreSQL groups commits itself.
// Rules that read before they write hold across nodes because a call that changes a user
// first locks that user's row (LockUser), and the once-only grants are unique keys.
class PostgresDatabase final : public Database {
public:
    struct Connection;

    // `uri` is a libpq connection string (postgres://user@host:port/db); throws StorageError
    // when the first connection cannot be made.
    explicit PostgresDatabase(std::string uri, size_t maxConnections = 16);
    ~PostgresDatabase() override;

    std::unique_ptr<Transaction> Begin(TxKind kind) override;

    // Used by transactions to hand their connection back; a broken one is dropped.
    void Release(std::unique_ptr<Connection> connection, bool broken);

private:
    std::string uri_;
    ConnectionPool<Connection> pool_;
};

// The statements' `?` placeholders as PostgreSQL's `$1`, `$2`, ... (outside quoted text): the
// one place where the SQL of the stores differs between the backends.
std::string NumberedPlaceholders(std::string_view sql);

}  // namespace zuli::server
