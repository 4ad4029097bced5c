/*
 * Sends malformed, mistyped, oversized and unauthorised requests to a running server and checks
 * how they are answered. The refusals have to leave the player's save as it was, which a final
 * load confirms. The other tests cover absent fields, which take defaults, and the log, which must
 * not show the tokens or the secret just sent. Each test makes its own player first, because the
 * later calls need its session.
 */
#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

using BadInputTest = ServerTest;

TEST_F(BadInputTest, AnswersTheRightStatusWithAReasonAndChangesNothing) {
    Player p = client->NewPlayer();
    const std::string s = p.session;
    // The status depends on the kind of trouble: a numeric idtoken gives 400, but a string that is
    // no valid token gives 401. A friend_id of 77 has the right type and still gives 400, so
    // values are checked as well as types.
    const struct {
        const char* path;
        std::string body;
        std::string session;
        int status;
    } cases[] = {
        {"zuli/stage/result", "{not json", s, 400},
        {"zuli/stage/result", "[1,2]", s, 400},
        {"zuli/stage/result", "\"text\"", s, 400},
        {"zuli/stage/result", R"({"score":"10"})", s, 400},
        {"zuli/stage/result", R"({"score":1.5})", s, 400},
        {"zuli/stage/result", R"({"score":true})", s, 400},
        {"zuli/stage/result", R"({"rescue":{"friend_id":1}})", s, 400},
        {"zuli/stage/result", R"({"rescue":[{"friend_id":"1"}]})", s, 400},
        {"zuli/stage/result", R"({"result_coin":2147483648})", s, 400},
        {"zuli/stage/result", R"({"result_coin":-2147483649})", s, 400},
        {"zuli/stage/result", R"({"score":18446744073709551616})", s, 400},
        {"zuli/stage/result", R"({"rescue":[{"friend_id":77}]})", s, 400},
        {"zuli/stage/result", "{}", "", 401},
        {"zuli/stage/result", "{}", "0123456789abcdef0123456789abcdef", 401},
        {"zuli/auth/load", "{}", "", 401},
        {"zuli/auth/login", R"({"idtoken":5})", "", 400},
        {"zuli/auth/login", R"({"idtoken":"x"})", "", 401},
        {"identity/refresh", R"({"refresh_token":"nope"})", "", 401},
        {"zuli/no/such/path", "{}", s, 404},
        {"analytics/events", R"({"events":[{"name":"","params":{}}]})", s, 400},
        {"analytics/events", R"({"events":[{"name":"x","params":{"a":[1]}}]})", s, 400},
        {"zuli/stage/result", std::string(70000, ' '), s, 413},
    };
    for (const auto& c : cases) {
        auto answer = client->Post(c.path, c.body, c.session);
        EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body.substr(0, 60);
        EXPECT_TRUE(answer.body.is_object() && answer.body.contains("err_msg")) << c.path << " " << c.body.substr(0, 60);
    }
    // Several refused bodies carried a score or result_coin, so a balance still at 1000 and a
    // score still at 0 show that none was applied in part.
    Json save = client->Load(p);
    EXPECT_EQ(save.at("coin"), 1000);
    EXPECT_EQ(save.at("user_data").at("score"), 0);

    // A body of {} is accepted without a key, so only the last argument can cause the 400: first
    // for its characters, then for its length of 129.
    EXPECT_EQ(client->Post("zuli/stage/result", "{}", s, "bad key!").status, 400);
    EXPECT_EQ(client->Post("zuli/stage/result", "{}", s, std::string(129, 'k')).status, 400);
}

TEST_F(BadInputTest, AMissingFieldTakesItsDefault) {
    Player p = client->NewPlayer();
    auto answer = client->Post("zuli/stage/result", R"({"result_coin":7})", p.session);
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body.at("coin"), 1007);
    EXPECT_EQ(client->Post("zuli/stage/result", "", p.session).status, 200) << "an empty body is {}";
}

TEST_F(BadInputTest, NoSecretReachesTheLog) {
    Player p = client->NewPlayer();
    client->Load(p);
    client->Post("zuli/stage/result", Json{{"score", 1}}, p.session);
    client->Post("identity/refresh", Json{{"refresh_token", p.refreshToken}});
    auto account = client->Post("identity/account", Json{{"account", "logcheck"}, {"secret", "s3cret-value"}});
    const auto lines = LogLines();
    // Without a minimum count the loop below would pass on an empty log.
    ASSERT_GE(lines.size(), 5u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(p.session), std::string::npos) << line;
        // A slice from the middle of the token also catches a line that holds only part of it.
        EXPECT_EQ(line.find(p.idToken.substr(40, 20)), std::string::npos) << line;
        EXPECT_EQ(line.find(p.refreshToken), std::string::npos) << line;
        EXPECT_EQ(line.find("s3cret-value"), std::string::npos) << line;
        EXPECT_NE(line.find("req="), std::string::npos) << "every line names its request: " << line;
    }
}

}  // namespace
}  // namespace zuli::servertest
