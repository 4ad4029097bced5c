#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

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

// A throwaway self-signed certificate for 127.0.0.1.
void WriteCertificate(const std::filesystem::path& cert, const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, pkey);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509_sign(x, pkey, EVP_sha256());
    FILE* f = std::fopen(cert.c_str(), "wb");
    PEM_write_X509(f, x);
    std::fclose(f);
    f = std::fopen(key.c_str(), "wb");
    PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    X509_free(x);
    EVP_PKEY_free(pkey);
}

TEST(EmbeddedTest, ServesHttpsWithACertificate) {
    TempFolder folder;
    WriteCertificate(folder.path() / "cert.pem", folder.path() / "key.pem");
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
    client.enable_server_certificate_verification(false);
    auto version = client.Post("/zuli/version", "{}", "application/json");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 200);

    options.tlsKey.clear();
    EXPECT_FALSE(server::GameServer::Start(options, error));
    EXPECT_NE(error.find("both"), std::string::npos) << error;
}

}  // namespace
}  // namespace zuli::servertest
