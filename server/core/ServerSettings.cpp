/*
 * Overlays the values of an optional JSON file on a settings struct that already holds its
 * defaults. A missing file is no error, every key must be a known name, and four numbers are
 * range-checked once the whole object is read. Values go straight into the caller's struct, so
 * after an error it may hold part of the file.
 */
#include "server/core/ServerSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace zuli::server {

std::optional<std::string> ReadSettingsFile(ServerSettings& s) {
    const auto file = s.dataDir / "server.json";
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad syntax yields a discarded value. That is not an object
    // either, so the next check catches both cases.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) return file.string() + ": not a JSON object";
    try {
        for (auto& [key, value] : json.items()) {
            if (key == "start_coin") s.startCoin = value.get<int64_t>();
            else if (key == "body_limit") s.bodyLimit = value.get<size_t>();
            else if (key == "session_rate") s.sessionRate = value.get<double>();
            else if (key == "session_burst") s.sessionBurst = value.get<double>();
            else if (key == "address_rate") s.addressRate = value.get<double>();
            else if (key == "address_burst") s.addressBurst = value.get<double>();
            else if (key == "session_idle_seconds") s.sessionIdleSeconds = value.get<int64_t>();
            else if (key == "id_token_seconds") s.idTokenSeconds = value.get<int64_t>();
            else if (key == "threads") s.threads = value.get<int>();
            else if (key == "time_zone") s.timeZone = value.get<std::string>();
            else if (key == "storage") s.storage = value.get<std::string>();
            else if (key == "signing_key_file") s.signingKeyFile = value.get<std::string>();
            else if (key == "maintenance") s.maintenance = value.get<std::string>();
            else if (key == "ios_version") s.iosVersions = value.get<std::vector<std::string>>();
            else if (key == "aos_version") s.aosVersions = value.get<std::vector<std::string>>();
            else return file.string() + ": unknown setting \"" + key + "\"";
        }
    } catch (const nlohmann::json::exception& e) {
        // get<T>() throws on a wrong type, such as a string for "threads".
        return file.string() + ": " + e.what();
    }
    // Checked after the loop, so defaults are covered too: 0 threads is refused, while 0 start
    // coins is allowed.
    if (s.startCoin < 0 || s.threads < 1 || s.sessionIdleSeconds < 1 || s.idTokenSeconds < 1)
        return file.string() + ": a value is out of range";
    return std::nullopt;
}

}  // namespace zuli::server
