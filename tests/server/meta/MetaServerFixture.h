#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "game/data/SeasonCalendar.h"
#include "game/wire/WireRecord.h"
#include "server/GameServer.h"
#include "server/core/ServerClock.h"
#include "server/storage/Storage.h"

namespace zuli::server::test {

using Json = zuli::wire::Json;

struct Answer {
    int status = 0;
    Json body;

    int64_t Int(const char* key) const { return body.value(key, int64_t{-1}); }
    int ErrCode() const { return body.value("err_code", 0); }
};

struct User {
    std::string uid;
    std::string session;
};

// The real server on a loopback port with a real SQLite file in the build's test folder, the
// shipped tables of content/ and a clock the test moves.
class MetaServer {
public:
    explicit MetaServer(int64_t now, std::string timeZone = "UTC") : clock(now) {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        const char* source = std::getenv("ZULI_SOURCE_DIR");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(build ? build : "/tmp") / "test-home" / "meta-server" /
                 (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder);
        GameServerOptions options;
        options.settings.dataDir = folder;
        options.settings.contentDir = std::filesystem::path(source ? source : ".") / "content";
        options.settings.timeZone = std::move(timeZone);
        // The tests send many calls from one session and one address at once.
        options.settings.sessionRate = options.settings.sessionBurst = 1e9;
        options.settings.addressRate = options.settings.addressBurst = 1e9;
        options.settings.threads = 16;
        options.clock = &clock;
        options.logSink = [](std::string_view) {};
        std::string error;
        server = GameServer::Start(std::move(options), error);
        if (!server) ADD_FAILURE() << "the server did not start: " << error;
    }

    Answer Post(const std::string& path, const Json& body, const std::string& session = "",
                const std::string& idempotencyKey = "") const {
        httplib::Client client("127.0.0.1", server->Port());
        httplib::Headers headers;
        if (!session.empty()) headers.emplace("authorization", session);
        if (!idempotencyKey.empty()) headers.emplace("idempotency-key", idempotencyKey);
        const auto res = client.Post(("/" + path).c_str(), headers, body.dump(), "application/json");
        if (!res) return {0, Json()};
        Answer a{res->status, Json::parse(res->body, nullptr, false)};
        return a;
    }
    Answer Post(const User& user, const std::string& path, const Json& body = Json::object(),
                const std::string& idempotencyKey = "") const {
        return Post(path, body, user.session, idempotencyKey);
    }

    User SignIn() const {
        const Answer id = Post("identity/anonymous", Json::object());
        EXPECT_EQ(id.status, 200) << id.body.dump();
        const Answer login = Post("zuli/auth/login", Json{{"idtoken", id.body.value("id_token", "")}});
        EXPECT_EQ(login.status, 200) << login.body.dump();
        return {id.body.value("uid", ""), login.body.value("session_key", "")};
    }

    // The user save's "data".
    Json Load(const User& user) const { return Post(user, "zuli/auth/load").body["data"]; }

    Database& db() const { return server->database(); }

    ManualClock clock;
    std::filesystem::path folder;
    std::unique_ptr<GameServer> server;
};

// Unix seconds of a local time in UTC.
inline int64_t At(CivilDate date, int hour = 0, int minute = 0, int second = 0) {
    return SeasonCalendar::DaysFromCivil(date) * SeasonCalendar::kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

}  // namespace zuli::server::test
