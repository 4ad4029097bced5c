#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/core/ServerClock.h"
#include "server/core/ServerLog.h"
#include "server/core/ServerSettings.h"

namespace zuli::server {

class Database;

struct GameServerOptions {
    ServerSettings settings;      // dataDir must be set; the rest has defaults
    std::string host = "127.0.0.1";
    int port = 0;                 // 0 picks a free port
    std::string tlsCert;          // both set: HTTPS
    std::string tlsKey;
    bool insecureListen = false;  // allow plain HTTP on an address other than loopback
    bool readSettingsFile = true; // read <dataDir>/server.json over `settings`
    const ServerClock* clock = nullptr;  // the system clock when none
    ServerLog::Sink logSink;             // standard error when empty
};

// The whole game server: tables, database (migrated at start), sign-in, every path, content
// serving, on its own HTTP worker threads. The library entry point of both `zuli-server` and
// the `zuli` program's in-process server.
class GameServer {
public:
    // Loads, migrates, binds and starts serving; nothing with `error` set when any step fails.
    static std::unique_ptr<GameServer> Start(GameServerOptions options, std::string& error);
    // The in-process form: 127.0.0.1 on a free port, its database in `dataDir`, tables from
    // the shipped bundles in `bundlesDir`.
    static std::unique_ptr<GameServer> StartEmbedded(const std::filesystem::path& dataDir,
                                                     const std::filesystem::path& bundlesDir, std::string& error);
    ~GameServer();  // Stop()

    int Port() const;
    // "http://127.0.0.1:PORT/" (https with TLS).
    std::string Url() const;
    // Stops taking calls, lets those in flight finish, closes the database. Idempotent.
    void Stop();

    Database& database();

    struct Impl;

private:
    explicit GameServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Whether the address is a loopback one ("127.x.x.x", "::1", "localhost").
bool IsLoopbackAddress(const std::string& host);

}  // namespace zuli::server
