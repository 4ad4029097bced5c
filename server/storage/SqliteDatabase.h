#pragma once

#include <filesystem>
#include <memory>

#include "server/storage/ConnectionPool.h"
#include "server/storage/Storage.h"

namespace zuli::server {

// The SQLite backend: one file in WAL mode, synchronous=FULL so an answered call survives a
// power cut, and a small pool of reading connections with their prepared statements.
// Writes go through one writer connection with group commit: calls that arrive while another
// is running join its transaction, each in a savepoint of its own (a failed call rolls back
// only its savepoint), and the last of the group commits once for all; no call's Commit()
// returns before that commit is on disk. Other processes wait on SQLite's busy timeout.
class SqliteDatabase final : public Database {
public:
    struct Connection;
    struct Writer;

    // Opens (creating) the file; throws StorageError when it cannot.
    explicit SqliteDatabase(const std::filesystem::path& file, size_t maxConnections = 16);
    ~SqliteDatabase() override;

    std::unique_ptr<Transaction> Begin(TxKind kind) override;

    // Used by transactions to hand their connection back.
    void Release(std::unique_ptr<Connection> connection);

    // At most this many calls share one commit, so a steady stream of writes still commits.
    static constexpr int kMaxGroup = 64;

private:
    std::filesystem::path file_;
    ConnectionPool<Connection> pool_;
    std::unique_ptr<Writer> writer_;
};

}  // namespace zuli::server
