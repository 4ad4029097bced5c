/*
 * Exercises the server's side services over HTTP: version and health, remote config, analytics,
 * content files and the session rate limit, then two direct server starts. The tests built on
 * ServerTest share its client, its server and its data folder; a file written into that folder is
 * what the next request is answered from. RateLimitTest changes the options through Adjust. The
 * ListenTest cases call GameServer::Start themselves, because they check the returned pointer and
 * the error text.
 */
#include <fstream>

#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

using ServicesTest = ServerTest;

TEST_F(ServicesTest, VersionAndHealthAnswerWithoutASession) {
    auto version = client->Post("zuli/version", "{}");
    ASSERT_EQ(version.status, 200);
    EXPECT_EQ(version.body.at("version").at("maintenance"), "");
    EXPECT_EQ(version.body.at("version").at("aos_version"), Json::array({"1.0.0"}));
    auto health = client->http().Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(client->Post("health", "{}").status, 200);
}

TEST_F(ServicesTest, RemoteConfigAnswersTheFilesValuesAndFollowsItsChanges) {
    // With no file in the data folder the answer is still 200, with version 0 and no values.
    auto none = client->Post("config/fetch", "{}");
    ASSERT_EQ(none.status, 200);
    EXPECT_EQ(none.body, Json::parse(R"({"version":0,"values":{}})"));

    // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
    // before the next fetch.
    std::ofstream(folder.path() / "remote_config.json")
        << R"({"version":3,"values":{"RemoteConfig_UpdateTime_int":30,"ADGameLink_Show_bool":false}})";
    auto three = client->Post("config/fetch", "{}");
    EXPECT_EQ(three.body.at("version"), 3);
    EXPECT_EQ(three.body.at("values").at("RemoteConfig_UpdateTime_int"), 30);

    // A broken file keeps the last good values.
    std::filesystem::last_write_time(folder.path() / "remote_config.json",
                                     std::filesystem::file_time_type::clock::now());
    // This is valid JSON with a version of the wrong type, so the value itself has to be refused,
    // not just text that fails to parse.
    std::ofstream(folder.path() / "remote_config.json") << R"({"version":"four"})";
    EXPECT_EQ(client->Post("config/fetch", "{}").body.at("version"), 3);
}

TEST_F(ServicesTest, AnalyticsBatchesAreStoredWithTheUser) {
    Player p = client->NewPlayer();
    Json batch = Json::parse(R"({"events":[
        {"name":"stage_clear","params":{"uid":"u","score":10,"score_rate":1.5}},
        {"name":"booster","params":{"type":3}}]})");
    auto answer = client->Post("analytics/events", batch, p.session);
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body.at("stored"), 2);
    auto tx = server->database().Begin(server::TxKind::Read);
    // The first event carries a uid of its own, "u", in its params. Finding both rows under p.uid
    // shows that the session decides the owner. ORDER BY seq gives the batch order back, which the
    // indexes below rely on.
    auto rows = tx->Query("SELECT name, params FROM analytics_events WHERE uid = ? ORDER BY seq", {p.uid});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text(0), "stage_clear");
    EXPECT_EQ(Json::parse(rows[1].Text(1)).at("type"), 3);
}

TEST_F(ServicesTest, ContentFilesAreServedFromTheDataFolderAndNothingOutsideIt) {
    std::filesystem::create_directories(folder.path() / "content" / "android" / "1");
    std::ofstream(folder.path() / "content" / "android" / "1" / "android.hash") << "12345";
    // The file lies beside the content folder, so a single step up from content would reach it.
    std::ofstream(folder.path() / "secret.txt") << "no";
    auto hash = client->http().Get("/content/android/1/android.hash");
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->status, 200);
    EXPECT_EQ(hash->body, "12345");
    // The parent step is tried plain and percent-encoded. Both must answer 404 just like the name
    // that does not exist.
    for (const char* path : {"/content/../secret.txt", "/content/%2e%2e/secret.txt", "/content/nothing"}) {
        auto res = client->http().Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404) << path;
    }
}

class RateLimitTest : public ServerTest {
    void Adjust(server::GameServerOptions& o) override {
        // A burst of 5 with a rate of 1 is small enough for 20 quick calls to run into the limit.
        o.settings.sessionRate = 1;
        o.settings.sessionBurst = 5;
    }
};

TEST_F(RateLimitTest, ASessionBeyondItsBurstIsToldToWait) {
    Player p = client->NewPlayer();
    int ok = 0, limited = 0;
    for (int i = 0; i < 20; ++i) {
        const int status = client->Post("zuli/auth/load", "{}", p.session).status;
        // Each comparison adds 0 or 1. A status other than 200 or 429 is counted in neither sum.
        ok += status == 200;
        limited += status == 429;
    }
    // The burst lets 5 calls through and one more may be refilled while the loop runs, so at most
    // 6 pass and at least 20 - 6 = 14 are limited.
    EXPECT_LE(ok, 6);
    EXPECT_GE(limited, 14);
    // The second player calls while the first one's allowance is used up, from the same client.
    Player other = client->NewPlayer();
    EXPECT_EQ(client->Post("zuli/auth/load", "{}", other.session).status, 200) << "per session";
}

TEST(ListenTest, PlainHttpStaysOnLoopbackUnlessToldOtherwise) {
    TempFolder folder;
    server::GameServerOptions options;
    options.settings.dataDir = folder.path();
    options.settings.contentDir = SourceContent();
    options.host = "0.0.0.0";
    options.logSink = [](std::string_view) {};
    std::string error;
    EXPECT_FALSE(server::GameServer::Start(options, error));
    EXPECT_NE(error.find("--insecure-listen"), std::string::npos) << error;

    // Nothing else in the options changes, so this flag alone turns the refusal into a start.
    options.insecureListen = true;
    auto server = server::GameServer::Start(options, error);
    ASSERT_TRUE(server) << error;
    EXPECT_GT(server->Port(), 0);
}

TEST(ListenTest, AStartWithoutTablesSaysWhichIsMissing) {
    TempFolder folder;
    server::GameServerOptions options;
    options.settings.dataDir = folder.path();
    // The content folder is the new, empty temporary folder, so there is no table to find in it.
    options.settings.contentDir = folder.path();
    std::string error;
    EXPECT_FALSE(server::GameServer::Start(options, error));
    EXPECT_NE(error.find("Tables/"), std::string::npos) << error;
}

}  // namespace
}  // namespace zuli::servertest
