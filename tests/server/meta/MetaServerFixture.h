#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/data/SeasonCalendar.h"
#include "server/GameServer.h"
#include "server/core/ServerClock.h"
#include "server/storage/Storage.h"
#include "tests/server/ServerFixture.h"

namespace zuli::server::test {

using servertest::ApiClient;
using servertest::Json;
using servertest::Player;

struct Answer : servertest::Answer {
    int ErrCode() const { return body.value("err_code", 0); }
    int64_t Int(const char* key) const { return body.value(key, int64_t{-1}); }
};

// The real server on a loopback port with the tests' storage (a real SQLite file, or a fresh
// PostgreSQL database by ZULI_TEST_STORAGE; a skipped test still runs on SQLite), the shipped tables of content/,
// a clock the test moves from `now` and the time zone setting given.
class MetaServer {
public:
    explicit MetaServer(int64_t now, std::string timeZone = "UTC") : clock(now) {
        GameServerOptions options;
        options.settings.dataDir = folder.path();
        storage = servertest::TestStorage();
        options.settings.storage = storage;
        options.settings.contentDir = servertest::SourceContent();
        options.settings.timeZone = std::move(timeZone);
        options.settings.sessionRate = 0;  // the tests send many calls from one session at once
        options.settings.addressRate = 0;
        // A keep-alive connection holds a worker thread: more workers than the races open.
        options.settings.threads = 32;
        options.clock = &clock;
        options.logSink = [](std::string_view) {};
        std::string error;
        server = GameServer::Start(std::move(options), error);
        if (!server) {
            ADD_FAILURE() << "the server did not start: " << error;
            return;
        }
        client = std::make_unique<ApiClient>(server->Port());
    }

    Answer Post(const std::string& path, const Json& body, const std::string& session = "") const {
        return {client->Post(path, body, session)};
    }
    Answer Post(const Player& p, const std::string& path, const Json& body = Json::object()) const {
        return {client->Post(path, body, p.session)};
    }
    Player SignIn() const { return client->NewPlayer(); }
    // The user save's "data".
    Json Load(const Player& p) const { return client->Load(p); }
    Database& db() const { return server->database(); }

    servertest::TempFolder folder;
    std::string storage;  // the storage setting, for a start again on the same database
    ManualClock clock;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<ApiClient> client;
};

// Unix seconds of a time of day in UTC.
inline int64_t At(CivilDate date, int hour = 0, int minute = 0, int second = 0) {
    return SeasonCalendar::DaysFromCivil(date) * SeasonCalendar::kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

}  // namespace zuli::server::test
