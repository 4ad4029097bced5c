/*
 * Starts the game server inside the test process, once through StartEmbedded with the built
 * bundles and once through Start with the source content and a TLS certificate. The first test
 * books a stage result and stops the server, then looks for the database file on disk. The second
 * speaks HTTPS to the server and then checks that half a certificate pair is refused.
 */
#include "tests/server/ServerFixture.h"
#include "tests/support/SelfSignedCertificate.h"

namespace zuli::servertest {
namespace {

// ZULI_BUILD_DIR must be set, since a path cannot be built from the null that getenv returns
// otherwise.
std::filesystem::path BuiltBundles() { return std::filesystem::path(std::getenv("ZULI_BUILD_DIR")) / "bundles"; }

TEST(EmbeddedTest, StartsOnLoopbackWithTheShippedBundlesAndStopsCleanly) {
    TempFolder folder;
    std::string error;
    auto server = server::GameServer::StartEmbedded(folder.path() / "server", BuiltBundles(), error);
    ASSERT_TRUE(server) << error;
    EXPECT_EQ(server->Url(), "http://127.0.0.1:" + std::to_string(server->Port()) + "/");
    ApiClient client(server->Port());
    Player p = client.NewPlayer();
    // A result the bundles' tables allow (friend 1, costume 1) is booked.
    auto result = client.Post("zuli/stage/result",
                              Json{{"costume", 1}, {"result_coin", 5}, {"rescue", {{{"friend_id", 1}, {"friend_count", 1}}}}},
                              p.session);
    EXPECT_EQ(result.status, 200) << result.body.dump();
    server->Stop();
    server->Stop();  // twice is harmless
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "server" / "zuli.db"));
}

TEST(EmbeddedTest, ServesHttpsWithACertificate) {
    TempFolder folder;
    test::WriteSelfSignedCertificate(folder.path() / "cert.pem", folder.path() / "key.pem");
    server::GameServerOptions options;
    options.settings.dataDir = folder.path() / "data";
    options.settings.contentDir = SourceContent();
    options.tlsCert = (folder.path() / "cert.pem").string();
    options.tlsKey = (folder.path() / "key.pem").string();
    options.host = "0.0.0.0";  // allowed: the traffic is encrypted
    options.logSink = [](std::string_view) {};
    std::string error;
    auto server = server::GameServer::Start(options, error);
    ASSERT_TRUE(server) << error;
    EXPECT_EQ(server->Url().rfind("https://0.0.0.0:", 0), 0u) << server->Url();

    httplib::SSLClient client("127.0.0.1", server->Port());
    // No authority vouches for a self-signed certificate, so with verification on the handshake
    // would fail.
    client.enable_server_certificate_verification(false);
    auto version = client.Post("/zuli/version", "{}", "application/json");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 200);

    // The certificate path stays set, so Start sees one half of the pair and must return null with
    // the reason in error.
    options.tlsKey.clear();
    EXPECT_FALSE(server::GameServer::Start(options, error));
    EXPECT_NE(error.find("both"), std::string::npos) << error;
}

}  // namespace
}  // namespace zuli::servertest
