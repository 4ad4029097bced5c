/*
 * Checks that the request layer verifies the certificate of an HTTPS server. The test writes a
 * self-signed certificate, starts a game server with it and calls the same address twice: without
 * the certificate as an extra CA file the call has to fail, with it the call has to be answered.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "server/GameServer.h"
#include "tests/support/SelfSignedCertificate.h"
#include "tests/game/online/web/WebFixture.h"

namespace zuli::webtest {
namespace {

TEST_F(WebFixture, HttpsIsVerifiedAndAnExtraCaFileIsTrustedBesideTheSystemStore) {
    const auto folder = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "online-web" / "https";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    test::WriteSelfSignedCertificate(folder / "cert.pem", folder / "key.pem");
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

    // The refused pass comes first, so nothing trusted in the other pass can help it. Server and
    // address stay the same, which leaves the CA file as the only difference.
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
        // The callbacks write to locals of this pass, so it waits until no request is left.
        ASSERT_TRUE(PumpIdle());
        EXPECT_EQ(answer.has_value(), trusted) << (lines.empty() ? "" : lines.back());
        EXPECT_EQ(failed, !trusted) << "an unknown certificate is refused";
        // The log has to name the certificate or SSL, so that a call failing for another reason
        // does not pass as a refusal.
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
