#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "server/GameServer.h"
#include "tests/game/online/web/WebFixture.h"

namespace zuli::webtest {
namespace {

// A throwaway self-signed certificate for 127.0.0.1, which no system store trusts.
void WriteCertificate(const std::filesystem::path& cert, const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, pkey);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    }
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

TEST_F(WebFixture, HttpsIsVerifiedAndAnExtraCaFileIsTrustedBesideTheSystemStore) {
    const auto folder = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "online-web" / "https";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteCertificate(folder / "cert.pem", folder / "key.pem");
    server::GameServerOptions options;
    options.settings.dataDir = folder / "data";
    options.settings.contentDir = std::filesystem::path(std::getenv("ZULI_SOURCE_DIR")) / "content";
    options.tlsCert = (folder / "cert.pem").string();
    options.tlsKey = (folder / "key.pem").string();
    options.logSink = [](std::string_view) {};
    std::string error;
    auto server = server::GameServer::Start(options, error);
    ASSERT_TRUE(server) << error;
    const std::string url = "https://127.0.0.1:" + std::to_string(server->Port()) + "/";

    for (const bool trusted : {false, true}) {
        WebSettings s;
        s.requestURL = url;
        if (trusted) s.extraCaFile = (folder / "cert.pem").string();
        web().Configure(s);
        std::optional<WebRequest::Json> answer;
        bool failed = false;
        web().RequestAsync(
            "zuli/version", "{}", [&](const WebRequest::Json& j) { answer = j; }, [&](const std::string&) { failed = true; },
            0.0f);
        ASSERT_TRUE(PumpIdle());
        EXPECT_EQ(answer.has_value(), trusted) << (lines.empty() ? "" : lines.back());
        EXPECT_EQ(failed, !trusted) << "an unknown certificate is refused";
        if (!trusted) {
            EXPECT_TRUE(Logged("certificate") || Logged("SSL")) << lines.back();
        }
        if (answer) {
            EXPECT_TRUE(answer->contains("version"));
        }
    }
}

}  // namespace
}  // namespace zuli::webtest
