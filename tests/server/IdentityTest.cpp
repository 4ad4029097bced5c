/*
 * Checks how players prove who they are, over real HTTP against a running server. An identity call
 * yields an id token, login trades it for a session key, and that key then authorises calls such
 * as load; a refresh token buys the next id token. Expiry is tested by moving the fixture's manual
 * clock, so no test waits for real time. The last test starts two servers of its own that share
 * one signing key file.
 */
#include <fstream>

#include <sys/stat.h>

#include "server/identity/TokenSigner.h"
#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

using IdentityTest = ServerTest;

TEST_F(IdentityTest, AnonymousSignInLogsInWithAFreshSessionAndStartCoins) {
    Player p = client->NewPlayer();
    EXPECT_EQ(p.uid.size(), 32u);
    EXPECT_EQ(p.session.size(), 32u) << "a 128-bit key as hex";
    Json save = client->Load(p);
    EXPECT_EQ(save.at("uid"), p.uid);
    EXPECT_EQ(save.at("coin"), 1000);

    // A second login of the same token is a second session of the same user.
    auto again = client->Post("zuli/auth/login", Json{{"idtoken", p.idToken}});
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.body.at("token").at("uid"), p.uid);
    EXPECT_NE(again.body.at("session_key"), p.session);
    EXPECT_EQ(Coins(p), 1000) << "start coins are granted once";
}

TEST_F(IdentityTest, AccountSignInKeepsItsUidAndRefusesAWrongSecret) {
    Json account{{"account", "diver@example"}, {"secret", "correct horse battery"}};
    auto first = client->Post("identity/account", account);
    ASSERT_EQ(first.status, 200);
    auto second = client->Post("identity/account", account);
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(first.body.at("uid"), second.body.at("uid"));

    account["secret"] = "wrong horse battery";
    EXPECT_EQ(client->Post("identity/account", account).status, 401);

    // Each body breaks one rule: an empty account, a space in the account, a secret of 7
    // characters, an account that is a number. Malformed input answers 400, whereas a well-formed
    // but wrong secret answers 401.
    const Json bad[] = {
        {{"account", ""}, {"secret", "12345678"}},
        {{"account", "has space"}, {"secret", "12345678"}},
        {{"account", "short"}, {"secret", "1234567"}},
        {{"account", 7}, {"secret", "12345678"}},
    };
    for (const auto& body : bad) EXPECT_EQ(client->Post("identity/account", body).status, 400) << body.dump();
}

TEST_F(IdentityTest, RefreshTokensAreUsedOnceAndSignOutRevokesThem) {
    Player p = client->NewPlayer();
    auto refreshed = client->Post("identity/refresh", Json{{"refresh_token", p.refreshToken}});
    ASSERT_EQ(refreshed.status, 200);
    EXPECT_EQ(refreshed.body.at("uid"), p.uid);
    EXPECT_EQ(client->Post("zuli/auth/login", Json{{"idtoken", refreshed.body.at("id_token")}}).status, 200);
    EXPECT_EQ(client->Post("identity/refresh", Json{{"refresh_token", p.refreshToken}}).status, 401)
        << "the old refresh token is used up";

    // Each refresh hands out a new refresh token. This one is still unused, so the 401 after
    // sign-out can only come from the revocation.
    const std::string next = refreshed.body.at("refresh_token");
    EXPECT_EQ(client->Post("identity/signout", Json{{"refresh_token", next}}).status, 200);
    EXPECT_EQ(client->Post("identity/refresh", Json{{"refresh_token", next}}).status, 401);
}

TEST_F(IdentityTest, LoginTakesOnlyOurUnexpiredTokens) {
    Player p = client->NewPlayer();
    std::string tampered = p.idToken;
    // find('.') + 5 is the fifth character after the first dot, and XOR with 1 flips its lowest
    // bit, so the text surely differs at the same length.
    tampered[tampered.find('.') + 5] ^= 1;  // a claim changed under the signature
    // The claims name a real user and an hour of validity, so only the foreign key is left as a
    // reason to refuse.
    auto stranger = server::TokenSigner::Generate()->Sign({p.uid, "anonymous", clock.NowSeconds(),
                                                           clock.NowSeconds() + 3600});
    const std::string forged[] = {"", "abc", "a.b.c", tampered, stranger, p.idToken + "x"};
    for (const auto& token : forged)
        EXPECT_EQ(client->Post("zuli/auth/login", Json{{"idtoken", token}}).status, 401) << token;

    // The token lives 3600 seconds: at 3599 it still logs in, and one second later, at exactly
    // 3600, it is refused.
    clock.Advance(3599);
    EXPECT_EQ(client->Post("zuli/auth/login", Json{{"idtoken", p.idToken}}).status, 200);
    clock.Advance(1);
    EXPECT_EQ(client->Post("zuli/auth/login", Json{{"idtoken", p.idToken}}).status, 401) << "an hour old";
}

TEST_F(IdentityTest, TheSigningKeyIsPrivateAndOutlivesARestart) {
    Player p = client->NewPlayer();
    struct stat st {};
    ASSERT_EQ(stat((folder.path() / "identity_key.pem").c_str(), &st), 0);
    // The mask drops the file type bits; 0600 leaves reading and writing to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600);

    Restart();
    EXPECT_EQ(client->Post("zuli/auth/login", Json{{"idtoken", p.idToken}}).status, 200);
    EXPECT_EQ(client->Post("zuli/auth/load", "{}", p.session).status, 200) << "sessions are stored";
}

TEST_F(IdentityTest, ASessionExpiresAfterADayIdleButNotWhileUsed) {
    Player p = client->NewPlayer();
    // Three steps of 20 hours make 60 in all, well past a day after login, so the session survives
    // only if each use renews it.
    for (int i = 0; i < 3; ++i) {
        clock.Advance(20 * 3600);
        EXPECT_EQ(client->Post("zuli/auth/load", "{}", p.session).status, 200) << "used within a day, " << i;
    }
    clock.Advance(24 * 3600);
    EXPECT_EQ(client->Post("zuli/auth/load", "{}", p.session).status, 401);
}

}  // namespace
}  // namespace zuli::servertest

namespace zuli::servertest {
namespace {

TEST(SigningKeySettingTest, ServersGivenOneKeyFileAcceptEachOthersTokens) {
    TempFolder keys, a, b;
    const auto keyFile = keys.path() / "shared.pem";
    server::TokenSigner::LoadOrCreate(keyFile);
    auto start = [&](const TempFolder& data) {
        server::GameServerOptions options;
        options.settings.dataDir = data.path();
        options.settings.contentDir = SourceContent();
        options.settings.signingKeyFile = keyFile.string();
        options.logSink = [](std::string_view) {};
        std::string error;
        auto s = server::GameServer::Start(options, error);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns the server; the ASSERT after both starts catches a null.
        EXPECT_TRUE(s) << error;
        return s;
    };
    auto first = start(a);
    auto second = start(b);
    ASSERT_TRUE(first && second);
    ApiClient one(first->Port()), two(second->Port());
    Player p = one.NewPlayer();
    // The second server has its own data folder and has never seen this player, so the signed
    // token must be enough for the login.
    EXPECT_EQ(two.Post("zuli/auth/login", Json{{"idtoken", p.idToken}}).status, 200);
    EXPECT_FALSE(std::filesystem::exists(a.path() / "identity_key.pem")) << "no key of its own";

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // Start reads it.
    std::ofstream(keys.path() / "broken.pem") << "not a key";
    server::GameServerOptions options;
    options.settings.dataDir = a.path();
    options.settings.contentDir = SourceContent();
    options.settings.signingKeyFile = (keys.path() / "broken.pem").string();
    std::string error;
    EXPECT_FALSE(server::GameServer::Start(options, error));
    EXPECT_NE(error.find("Ed25519"), std::string::npos) << error;
}

}  // namespace
}  // namespace zuli::servertest
