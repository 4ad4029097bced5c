#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zuli::server {

// The server's settings: defaults here, overridden by the optional "server.json" of the data
// folder (same names), then by the command line.
struct ServerSettings {
    std::filesystem::path dataDir;      // the database, the signing key, remote config, analytics
    std::filesystem::path contentDir;   // tables (Tables/*.txt) and the files served under content/
    std::filesystem::path bundlesDir;   // the shipped bundles, served and read when contentDir has no tables
    std::string signingKeyFile;         // empty: <dataDir>/identity_key.pem, generated at first start
    // "sqlite:PATH" or a PostgreSQL URI (postgres://...); empty: sqlite:<dataDir>/zuli.db.
    // Several nodes share one PostgreSQL database (and must share the signing key).
    std::string storage;

    int64_t startCoin = 1000;             // coins of a new user
    size_t bodyLimit = 64 * 1024;         // bytes of a request body
    double sessionRate = 20;              // calls per second per session (token bucket)
    double sessionBurst = 40;
    double addressRate = 20;              // calls per second per address on paths without a session
    double addressBurst = 60;
    int64_t sessionIdleSeconds = 24 * 3600;
    int64_t idTokenSeconds = 3600;
    int threads = 64;                     // HTTP worker threads: one per open keep-alive connection
    std::string timeZone = "UTC";         // the server's calendar day (attendance, seasons)

    // What "zuli/version" answers.
    std::string maintenance;
    std::vector<std::string> iosVersions{"1.0.0"};
    std::vector<std::string> aosVersions{"1.0.0"};
};

// Reads <dataDir>/server.json over the defaults in `settings`; an error text when the file is
// there but is not valid (an unknown name or a wrong type is an error, not ignored).
std::optional<std::string> ReadSettingsFile(ServerSettings& settings);

}  // namespace zuli::server
