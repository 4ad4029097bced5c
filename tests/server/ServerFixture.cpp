/*
 * Gives the server tests their common ground: temporary folders, an HTTP client, a storage choice
 * and a server that starts in SetUp. StartServer hands the server pointers into the fixture,
 * namely the clock and a log sink, so the server must go before the fixture does, which TearDown
 * sees to. Restart builds a new server on the same folder, storage and clock, so stored state
 * carries over.
 */
#include "tests/server/ServerFixture.h"

#include <cstdlib>
#include <random>

#include "server/storage/OpenDatabase.h"
#include "tests/server/PostgresHarness.h"

namespace zuli::servertest {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The random number separates test processes, the counter separates folders within one
    // process.
    path_ = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "server-tests" /
            (std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ApiClient::ApiClient(int port) : http_("127.0.0.1", port) {
    http_.set_keep_alive(true);
    http_.set_tcp_nodelay(true);
    http_.set_read_timeout(30, 0);
}

Answer ApiClient::Post(const std::string& path, const std::string& body, const std::string& session,
                       const std::string& idempotencyKey) {
    httplib::Headers headers{{"authorization", session}};
    if (!idempotencyKey.empty()) headers.emplace("Idempotency-Key", idempotencyKey);
    auto res = http_.Post(("/" + path).c_str(), headers, body, "application/json");
    // Status 0 stands for no HTTP answer at all, so a status check fails with the transport error
    // in the body.
    if (!res) return Answer{0, Json{{"transport", httplib::to_string(res.error())}}};
    // With exceptions off, a body that is not JSON becomes a discarded value instead of a throw.
    return Answer{res->status, Json::parse(res->body, nullptr, false)};
}

Player ApiClient::NewPlayer() {
    Player p;
    auto id = Post("identity/anonymous", "{}");
    EXPECT_EQ(id.status, 200);
    p.uid = id.body.value("uid", "");
    p.idToken = id.body.value("id_token", "");
    p.refreshToken = id.body.value("refresh_token", "");
    auto login = Post("zuli/auth/login", Json{{"idtoken", p.idToken}});
    EXPECT_EQ(login.status, 200);
    p.session = login.body.value("session_key", "");
    return p;
}

std::filesystem::path SourceContent() { return std::filesystem::path(std::getenv("ZULI_SOURCE_DIR")) / "content"; }
std::filesystem::path ServerProgram() {
    return std::filesystem::path(std::getenv("ZULI_BUILD_DIR")) / "server" / "zuli-server";
}

std::string TestStorage() {
    if (!TestsOnPostgres()) return {};
    if (!PostgresInstalled()) {
        // GTEST_SKIP returns without a value, which this function cannot do; the lambda takes that
        // return, and the test is still marked as skipped.
        [] { GTEST_SKIP() << "ZULI_TEST_STORAGE=postgres but PostgreSQL is not installed (scripts/setup installs it)"; }();
        return {};
    }
    std::string why;
    PostgresHarness* pg = PostgresHarness::Shared(why);
    if (!pg) {
        ADD_FAILURE() << "cannot start PostgreSQL for the tests: " << why;
        return {};
    }
    return pg->FreshDatabase();
}

std::unique_ptr<server::Database> OpenTestDatabase(const std::string& storage, const std::filesystem::path& dataDir) {
    return server::OpenDatabase(storage, dataDir, 4);
}

void ServerTest::SetUp() {
    storage = TestStorage();
    if (IsSkipped() || HasFailure()) return;
    StartServer();
}

void ServerTest::TearDown() {
    // The client goes first, closing its kept-alive connection before the server stops.
    client.reset();
    server.reset();
}

void ServerTest::Restart() {
    client.reset();
    server.reset();
    StartServer();
}

void ServerTest::StartServer() {
    server::GameServerOptions options;
    options.settings.dataDir = folder.path();
    options.settings.contentDir = SourceContent();
    options.settings.storage = storage;
    options.settings.sessionRate = 0;  // rate limits have their own test
    options.settings.addressRate = 0;
    options.clock = &clock;
    options.logSink = [this](std::string_view line) {
        // The server may log from its own threads while a test reads the lines.
        std::lock_guard lock(logMutex_);
        log_.emplace_back(line);
    };
    // Comes last before the start, so a test can override whatever is set above.
    Adjust(options);
    std::string error;
    server = server::GameServer::Start(std::move(options), error);
    ASSERT_TRUE(server) << error;
    client = std::make_unique<ApiClient>(server->Port());
}

std::vector<std::string> ServerTest::LogLines() {
    std::lock_guard lock(logMutex_);
    return log_;
}

}  // namespace zuli::servertest
