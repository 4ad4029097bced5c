/*
 * Brings the game server up and takes it down within one process. Start checks the settings, loads
 * the tables, opens and migrates the database, builds the dispatcher and the season settler, and
 * only then binds the port and starts the listening thread. Each POST is turned into an ApiCall,
 * handed to ApiDispatch on a worker thread, and its answer is copied back to HTTP. Impl owns all
 * these parts, and Stop ends them in the reverse direction, network first and database last.
 */
#include "server/GameServer.h"

#include <atomic>
#include <thread>

#include <sys/socket.h>

#include <httplib.h>

#include "game/data/TableManager.h"
#include "server/core/ServerServices.h"
#include "server/core/TableSource.h"
#include "server/handlers/Handlers.h"
#include "server/http/ApiDispatch.h"
#include "server/rules/SeasonStanding.h"
#include "server/rules/ServerTimeZone.h"
#include "server/storage/Migrations.h"
#include "server/storage/OpenDatabase.h"

namespace zuli::server {

// Lives on the heap and is never moved itself, so pointers into it, such as services.log, stay
// good when Start hands it to the GameServer. A failed Start destroys the members in reverse order
// of declaration: http, settler and dispatch go before the database, tables and services they were
// built on.
struct GameServer::Impl {
    GameServerOptions options;
    SystemClock systemClock;
    ServerLog log;
    ServerServices services;
    TableManager tables;
    std::unique_ptr<Database> db;
    HandlerRegistry routes;
    std::unique_ptr<ApiDispatch> dispatch;
    std::unique_ptr<SeasonSettler> settler;
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    int port = 0;
    bool tls = false;
    std::atomic<bool> stopped{false};
};

// Compares the text without resolving it. IPv6 loopback is expected bare: "[::1]" with brackets
// does not match.
bool IsLoopbackAddress(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

namespace {

// Needs s.http and s.dispatch already set, and has to run before the listener starts.
void WireHttp(GameServer::Impl& s) {
    httplib::Server& http = *s.http;
    const int threads = s.services.settings.threads;
    // httplib calls this factory when it starts listening and owns the pool it returns; threads is
    // captured by value because this function has returned by then.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    http.set_payload_max_length(s.services.settings.bodyLimit);
    http.set_keep_alive_max_count(100000);
    http.set_tcp_nodelay(true);  // small answers must not wait for the peer's delayed ACK
    // An idle keep-alive connection holds a worker, and Stop() waits for it: keep that short.
    http.set_keep_alive_timeout(2);
    http.set_read_timeout(10, 0);
    http.set_write_timeout(10, 0);

    http.Get("/health", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"status":"ok"})", "application/json");
    });
    // The bundles and remote catalogues the resource manager's remote path reads, as
    // `zuli-bundle --remote DIR` lays them out; the mount refuses paths that leave the folder.
    const auto tree = s.services.settings.dataDir / "content";
    // The folder has to exist first, since httplib refuses to mount a path that is not a
    // directory.
    std::error_code ec;
    std::filesystem::create_directories(tree, ec);
    http.set_mount_point("/content", tree.string());

    // The handler keeps this raw pointer, so the dispatcher must outlive the workers; Stop() joins
    // the listening thread before it resets dispatch.
    ApiDispatch* dispatch = s.dispatch.get();
    // The group captures the path without its leading slash: "/config/fetch" reaches the
    // dispatcher as "config/fetch".
    http.Post(R"(/(.+))", [dispatch](const httplib::Request& req, httplib::Response& res) {
        ApiCall call;
        call.path = req.matches[1];
        call.body = req.body;
        call.authorization = req.get_header_value("authorization");
        call.idempotencyKey = req.get_header_value("idempotency-key");
        call.remoteAddress = req.remote_addr;
        ApiAnswer answer = dispatch->Handle(call);
        res.status = answer.status;
        if (answer.replayed) res.set_header("Idempotent-Replay", "true");
        if (answer.status == 429) res.set_header("Retry-After", "1");
        res.set_content(answer.body, "application/json");
    });
    // httplib calls this for every status from 400 up, including answers the dispatcher has
    // already filled. The empty test keeps those bodies, while a 413 gets its text in any case. A
    // GET on an unknown path answers err_code 404.
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.status == 413) res.set_content(R"({"err_code":413,"err_msg":"the body is too large"})", "application/json");
        else if (res.body.empty())
            res.set_content(R"({"err_code":)" + std::to_string(res.status) + R"(,"err_msg":"not found"})",
                            "application/json");
    });
}

}  // namespace

GameServer::GameServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GameServer::~GameServer() { Stop(); }

std::unique_ptr<GameServer> GameServer::Start(GameServerOptions options, std::string& error) {
    auto s = std::make_unique<Impl>();
    s->options = std::move(options);
    if (s->options.logSink) s->log.SetSink(s->options.logSink);
    // A reference into services, so what the settings file changes lands in the copy that WireHttp
    // reads later; options.settings stays as the caller gave it.
    ServerSettings& settings = s->services.settings;
    settings = s->options.settings;
    if (settings.dataDir.empty()) {
        error = "no data folder given";
        return nullptr;
    }
    std::error_code ec;
    std::filesystem::create_directories(settings.dataDir, ec);
    if (ec) {
        error = "cannot create the data folder " + settings.dataDir.string() + ": " + ec.message();
        return nullptr;
    }
    if (s->options.readSettingsFile) {
        const std::string givenStorage = settings.storage;
        if (auto bad = ReadSettingsFile(settings)) {
            error = *bad;
            return nullptr;
        }
        if (!givenStorage.empty()) settings.storage = givenStorage;  // --storage wins over the file
    }
    // Parsed before anything is opened, so a bad zone fails early; the offset is used further down
    // for the season settlement.
    const std::optional<int32_t> utcOffset = UtcOffsetOf(settings.timeZone);
    if (!utcOffset) {
        error = "time_zone: \"" + settings.timeZone + "\" is no time zone (UTC, or an offset such as UTC+09:00)";
        return nullptr;
    }
    // Either option alone already counts as asking for TLS, so a forgotten key is an error and not
    // a silent fall back to plain HTTP.
    const bool tls = !s->options.tlsCert.empty() || !s->options.tlsKey.empty();
    if (tls && (s->options.tlsCert.empty() || s->options.tlsKey.empty())) {
        error = "TLS needs both a certificate and a key";
        return nullptr;
    }
    if (!tls && !s->options.insecureListen && !IsLoopbackAddress(s->options.host)) {
        error = "refusing to serve plain HTTP on " + s->options.host +
                " (not a loopback address): give --tls-cert and --tls-key, or --insecure-listen";
        return nullptr;
    }
    if (!LoadServerTables(s->tables, settings.contentDir, settings.bundlesDir, error)) return nullptr;

    // These steps report failure by throwing, which is turned into the error text here. Migrations
    // come before the dispatcher and the settler are given the database.
    try {
        const std::filesystem::path keyFile =
            settings.signingKeyFile.empty() ? settings.dataDir / "identity_key.pem"
                                            : std::filesystem::path(settings.signingKeyFile);
        s->services.signer = TokenSigner::LoadOrCreate(keyFile);
        s->db = OpenDatabase(settings.storage, settings.dataDir, static_cast<size_t>(settings.threads) + 1);
        ApplyMigrations(*s->db, BuiltInMigrations());
        s->routes = AllHandlers();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    s->services.remoteConfig.SetFile(settings.dataDir / "remote_config.json");
    s->services.log = &s->log;
    const ServerClock& clock = s->options.clock ? *s->options.clock : s->systemClock;
    s->dispatch = std::make_unique<ApiDispatch>(s->routes, *s->db, s->tables, s->services, clock);
    // Ranking seasons are settled at their end by a thread of their own, and at start for
    // those that ended while the server was down.
    s->settler = StartSeasonSettlement(*s->db, clock, *utcOffset, s->log);

    if (tls) {
        auto secure = std::make_unique<httplib::SSLServer>(s->options.tlsCert.c_str(), s->options.tlsKey.c_str());
        if (!secure->is_valid()) {
            error = "cannot use the TLS certificate or key";
            return nullptr;
        }
        s->http = std::move(secure);
    } else {
        s->http = std::make_unique<httplib::Server>();
    }
    s->tls = tls;
    WireHttp(*s);
    // The library listens with a backlog of 5, so a crowd of clients connecting at once sees
    // resets; the socket is put back to listening with a real backlog once it is bound.
    int listenSocket = -1;
    // This replaces httplib's own socket setup, so SO_REUSEADDR has to be set here. It runs for
    // each address tried, which leaves the last, bound socket in listenSocket. As it refers to a
    // local, binding must happen within this function.
    s->http->set_socket_options([&listenSocket](int fd) {
        int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket = fd;
    });
    // Both ways of binding end in a real port or -1: asking for 8080 gives 8080 when it is free
    // and -1 when it is taken.
    s->port = s->options.port == 0 ? s->http->bind_to_any_port(s->options.host)
                                   : (s->http->bind_to_port(s->options.host, s->options.port) ? s->options.port : -1);
    if (s->port <= 0) {
        error = "cannot listen on " + s->options.host + ":" + std::to_string(s->options.port);
        return nullptr;
    }
    if (listenSocket >= 0) ::listen(listenSocket, SOMAXCONN);
    httplib::Server* http = s->http.get();
    // Started after the last failing return, because destroying a joinable thread ends the
    // program. The wait below matters to Stop(): httplib's stop() does nothing until the server
    // runs, and the join would then hang.
    s->thread = std::thread([http] { http->listen_after_bind(); });
    while (!http->is_running()) std::this_thread::yield();
    // std::make_unique cannot reach the private constructor.
    return std::unique_ptr<GameServer>(new GameServer(std::move(s)));
}

// Everything else keeps its default, so a server.json in dataDir is still read.
std::unique_ptr<GameServer> GameServer::StartEmbedded(const std::filesystem::path& dataDir,
                                                      const std::filesystem::path& bundlesDir, std::string& error) {
    GameServerOptions options;
    options.settings.dataDir = dataDir;
    options.settings.bundlesDir = bundlesDir;
    return Start(std::move(options), error);
}

int GameServer::Port() const { return impl_->port; }

std::string GameServer::Url() const {
    const std::string& host = impl_->options.host;
    const bool v6 = host.find(':') != std::string::npos;
    return std::string(impl_->tls ? "https" : "http") + "://" + (v6 ? "[" + host + "]" : host) + ":" +
           std::to_string(impl_->port) + "/";
}

void GameServer::Stop() {
    // Only the first caller gets past the exchange; a second one returns at once, perhaps while
    // the first is still shutting down.
    if (!impl_ || impl_->stopped.exchange(true)) return;
    // stop() closes the listening socket; the worker pool then finishes the calls it holds.
    impl_->http->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
    if (impl_->settler) impl_->settler->Stop();
    impl_->dispatch.reset();
    impl_->db.reset();
}

// Valid only until Stop(), which resets the pointer.
Database& GameServer::database() { return *impl_->db; }

}  // namespace zuli::server
