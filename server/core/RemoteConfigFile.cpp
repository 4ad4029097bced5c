/*
 * Hands out the remote configuration from a JSON file, parsing it again only when its modification
 * time changes; a mutex guards the cached values and time.
 */
#include "server/core/RemoteConfigFile.h"

#include <fstream>
#include <sstream>

namespace zuli::server {

TavorneWebApi::RemoteConfig_Response RemoteConfigFile::Current(std::string* error) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(file_, ec);
    if (ec) {
        values_ = {};
        loadedTime_.reset();
        return values_;
    }
    if (loadedTime_ && *loadedTime_ == time) return values_;
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    auto json = wire::Json::parse(text.str(), nullptr, false);
    // Parsing does not throw, so broken JSON arrives as a discarded value and fails here with
    // "body: expected an object". The last good values and their time then stay, and the next call
    // tries again.
    try {
        auto read = wire::FromJson<TavorneWebApi::RemoteConfig_Response>(json);
        if (!read.values.is_object()) throw TavorneWebApi::WireError("values: expected an object");
        values_ = std::move(read);
        loadedTime_ = time;
    } catch (const TavorneWebApi::WireError& e) {
        if (error) *error = file_.string() + ": " + e.what();
    }
    return values_;
}

}  // namespace zuli::server
