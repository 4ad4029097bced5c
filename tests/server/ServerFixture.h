#pragma once

#include <atomic>
#include <concepts>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/GameServer.h"
#include "server/core/ServerClock.h"
#include "server/storage/Storage.h"

namespace zuli::servertest {

using Json = nlohmann::ordered_json;

struct Answer {
    int status = 0;
    Json body;
};

struct Player {
    std::string uid;
    std::string idToken;
    std::string refreshToken;
    std::string session;
};

// A fresh empty folder under the build's test home, removed when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A client of one server over real loopback HTTP.
class ApiClient {
public:
    explicit ApiClient(int port);
    Answer Post(const std::string& path, const std::string& body, const std::string& session = "",
                const std::string& idempotencyKey = "");
    // Only for a Json body: a text body goes to the overload above as it stands.
    template <std::same_as<Json> J>
    Answer Post(const std::string& path, const J& body, const std::string& session = "",
                const std::string& idempotencyKey = "") {
        return Post(path, body.dump(), session, idempotencyKey);
    }
    // Signs in anonymously and logs in.
    Player NewPlayer();
    Json Load(const Player& p) { return Post("zuli/auth/load", "{}", p.session).body.at("data"); }
    httplib::Client& http() { return http_; }

private:
    httplib::Client http_;
};

// The game server in this process on a free loopback port, its database in a temporary
// folder, the tables from the source tree's content folder, the clock in the test's hand.
class ServerTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartTime = 1798761600;  // 2027-01-01 00:00 UTC

    void SetUp() override;
    void TearDown() override;

    // Stops and starts again on the same folder.
    void Restart();
    virtual void Adjust(server::GameServerOptions&) {}

    int64_t Coins(const Player& p) { return client->Load(p).at("coin").get<int64_t>(); }
    std::vector<std::string> LogLines();

    TempFolder folder;
    std::string storage;  // the storage setting: empty (SQLite in the folder) or a PostgreSQL URI
    server::ManualClock clock{kStartTime};
    std::unique_ptr<server::GameServer> server;
    std::unique_ptr<ApiClient> client;

private:
    void StartServer();
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

// The storage a test's server uses, by ZULI_TEST_STORAGE: empty (SQLite in the data folder)
// or a fresh database of the program's own PostgreSQL. Skips the test when PostgreSQL is asked
// for and not installed; fails it when it cannot start. Callers return when IsSkipped().
std::string TestStorage();
// The test's database opened as the server opens it.
std::unique_ptr<server::Database> OpenTestDatabase(const std::string& storage, const std::filesystem::path& dataDir);

std::filesystem::path SourceContent();
std::filesystem::path ServerProgram();

}  // namespace zuli::servertest
