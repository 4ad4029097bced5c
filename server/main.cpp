// zuli-server: the game server as a program of its own.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <pthread.h>

#include "server/GameServer.h"

namespace {

const char* kUsage =
    "usage: zuli-server --listen HOST:PORT --data DIR [--storage STORAGE] [--content DIR] [--bundles DIR]\n"
    "                   [--tls-cert FILE --tls-key FILE] [--insecure-listen]\n"
    "  --listen          address and port; port 0 picks a free one\n"
    "  --data            the data folder: database, signing key, settings, remote config\n"
    "  --storage         sqlite:PATH (the default: sqlite:DATA/zuli.db) or postgres://USER@HOST:PORT/DB;\n"
    "                    several nodes may share one PostgreSQL database\n"
    "  --content         read the tables from a content folder (Tables/*.txt)\n"
    "  --bundles         read the tables from the shipped bundles in DIR (the default: this build's)\n"
    "  --tls-cert/--tls-key  serve HTTPS\n"
    "  --insecure-listen allow plain HTTP on an address other than loopback\n";

// Returns the exit code for bad arguments and failed starts, so main can print and leave in one
// statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "zuli-server: %s\n", message.c_str());
    return 2;
}

}  // namespace

// Runs in a fixed order: read the arguments, split the address, block the stop signals, start the
// server, then wait for a signal. When an option is repeated, the last value wins.
int main(int argc, char** argv) {
    zuli::server::GameServerOptions options;
    // Set before the arguments are read, so --bundles can replace it.
    options.settings.bundlesDir = ZULI_BUNDLE_DIR;
    std::string listen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so the loop does not read it as an option. Null means the
        // option was the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--insecure-listen") {
            options.insecureListen = true;
        } else if (arg == "--listen" || arg == "--data" || arg == "--content" || arg == "--bundles" || arg == "--storage" ||
                   arg == "--tls-cert" || arg == "--tls-key") {
            const char* v = value();
            if (!v) return Fail(arg + " needs a value\n" + kUsage);
            if (arg == "--listen") listen = v;
            else if (arg == "--data") options.settings.dataDir = v;
            else if (arg == "--content") options.settings.contentDir = v;
            else if (arg == "--bundles") options.settings.bundlesDir = v;
            else if (arg == "--storage") options.settings.storage = v;
            else if (arg == "--tls-cert") options.tlsCert = v;
            else options.tlsKey = v;
        } else {
            return Fail("unknown argument " + arg + "\n" + kUsage);
        }
    }
    if (listen.empty() || options.settings.dataDir.empty()) return Fail(std::string("--listen and --data are needed\n") + kUsage);
    // The last colon is the separator because an IPv6 host has colons of its own: "[::1]:8080"
    // splits into "[::1]" and "8080", and the brackets are then removed to leave "::1".
    const auto colon = listen.rfind(':');
    if (colon == std::string::npos) return Fail("--listen takes HOST:PORT");
    options.host = listen.substr(0, colon);
    if (options.host.size() > 2 && options.host.front() == '[' && options.host.back() == ']')
        options.host = options.host.substr(1, options.host.size() - 2);
    try {
        size_t used = 0;
        const std::string port = listen.substr(colon + 1);
        options.port = std::stoi(port, &used);
        // stoi stops at the first character that is not a digit, so "80x" gives 80 with used = 2
        // of 3 and is refused here. Empty or huge numbers make stoi itself throw, and the same
        // catch reports them all.
        if (used != port.size() || options.port < 0 || options.port > 65535) throw std::out_of_range(port);
    } catch (const std::exception&) {
        return Fail("--listen: the port must be a number from 0 to 65535");
    }

    // SIGTERM and SIGINT are taken by a waiting thread, not a handler, so stopping runs as
    // ordinary code; blocked before any thread starts so every thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the peer has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    std::string error;
    // The options are moved from here and must not be read afterwards. A null server means the
    // start failed and `error` says why.
    auto server = zuli::server::GameServer::Start(std::move(options), error);
    if (!server) return Fail(error);
    std::printf("listening on %s\n", server->Url().c_str());
    // Output to a pipe is buffered, so without the flush a parent process waiting for this line
    // would not see it yet.
    std::fflush(stdout);

    int signal = 0;
    // A stop signal that arrived during the start is still pending because it was blocked, so
    // sigwait returns at once and the server stops normally.
    sigwait(&stopSignals, &signal);
    server->Stop();
    std::fprintf(stderr, "zuli-server: stopped on signal %d\n", signal);
    return 0;
}
