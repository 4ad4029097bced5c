#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "server/storage/Storage.h"

namespace zuli::server {

// The SQLite backend: one file in WAL mode, synchronous=FULL so an answered call survives a
// power cut, a small pool of connections with their prepared statements, and one writer at a
// time inside the process (other processes wait on SQLite's busy timeout).
class SqliteDatabase final : public Database {
public:
    struct Connection;

    // Opens (creating) the file; throws StorageError when it cannot.
    explicit SqliteDatabase(const std::filesystem::path& file, size_t maxConnections = 16);
    ~SqliteDatabase() override;

    std::unique_ptr<Transaction> Begin(TxKind kind) override;

    // Used by transactions to hand their connection back.
    void Release(std::unique_ptr<Connection> connection);

private:
    std::unique_ptr<Connection> Acquire();

    std::filesystem::path file_;
    size_t maxConnections_;
    size_t opened_ = 0;
    std::mutex poolMutex_;
    std::condition_variable poolFree_;
    std::vector<std::unique_ptr<Connection>> free_;
    std::mutex writerMutex_;
};

}  // namespace zuli::server
