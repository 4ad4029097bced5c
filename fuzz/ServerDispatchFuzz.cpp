// The server's calls, through its dispatch without a socket: for every path, any body (with or
// without a live session) is answered with a status below 500 and a JSON answer, never a crash;
// a body the server cannot take is its caller's fault, not a server error.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/core/ServerClock.h"
#include "server/core/ServerLog.h"
#include "server/core/ServerServices.h"
#include "server/core/TableSource.h"
#include "server/handlers/Handlers.h"
#include "server/http/ApiDispatch.h"
#include "server/storage/Migrations.h"
#include "server/storage/SqliteDatabase.h"

namespace {

namespace fs = std::filesystem;
using namespace zuli;
using namespace zuli::server;

struct Server {
    fs::path folder;
    ManualClock clock{1'800'000'000};
    ServerLog log{[](std::string_view) {}};
    ServerServices services;
    TableManager tables;
    HandlerRegistry routes = AllHandlers();
    std::unique_ptr<SqliteDatabase> db;
    std::unique_ptr<ApiDispatch> dispatch;
    std::vector<std::string> paths;
    std::string session;

    Server() {
        // In memory where there is such a folder: every commit flushes to the disk.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        folder = base / ("zuli-fuzz-server-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        services.settings.dataDir = folder;
        services.settings.contentDir = fs::path(ZULI_SOURCE_DIR) / "content";
        services.settings.sessionRate = 0;  // unlimited: the fuzzer calls far faster than a player
        services.settings.addressRate = 0;
        std::string error;
        if (!LoadServerTables(tables, services.settings.contentDir, {}, error)) Die(error);
        services.signer = TokenSigner::LoadOrCreate(folder / "identity_key.pem");
        services.remoteConfig.SetFile(folder / "remote_config.json");
        services.log = &log;
        db = std::make_unique<SqliteDatabase>(folder / "zuli.db", 2);
        ApplyMigrations(*db, BuiltInMigrations());
        dispatch = std::make_unique<ApiDispatch>(routes, *db, tables, services, clock);
        for (const auto& [path, route] : routes.Routes()) paths.push_back(path);
        const Json id = Call("identity/anonymous", "{}", "");
        const Json login = Call("zuli/auth/login", Json{{"idtoken", id.value("id_token", "")}}.dump(), "");
        session = login.value("session_key", "");
        if (session.empty()) Die("no session: " + login.dump());
    }
    ~Server() { fs::remove_all(folder); }

    Json Call(const std::string& path, const std::string& body, const std::string& key) {
        const ApiAnswer answer = dispatch->Handle({path, body, key, "", "127.0.0.1"});
        return Json::parse(answer.body, nullptr, false);
    }

    [[noreturn]] static void Die(const std::string& why) {
        std::fprintf(stderr, "fuzz_server_dispatch: %s\n", why.c_str());
        std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Server server;
    if (size < 2) return 0;
    // The first byte picks the path, the second whether the session goes along; the rest is
    // the body, at most what the HTTP layer lets through.
    const std::string& path = server.paths[data[0] % server.paths.size()];
    const std::string key = (data[1] & 1) ? server.session : std::string();
    const std::string body(reinterpret_cast<const char*>(data + 2),
                           std::min(size - 2, server.services.settings.bodyLimit));
    const ApiAnswer answer = server.dispatch->Handle({path, body, key, "", "127.0.0.1"});
    if (answer.status >= 500) Server::Die(path + " answered " + std::to_string(answer.status) + ": " + answer.body);
    if (Json::parse(answer.body, nullptr, false).is_discarded()) Server::Die(path + " answered no JSON");
    return 0;
}
