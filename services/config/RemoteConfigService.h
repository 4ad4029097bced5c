#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/net/HttpPost.h"
#include "services/worker/ServiceWorker.h"

namespace zuli::services {

// Where the values in use came from, as the fetch completion tells it.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct RemoteConfigSettings {
    std::string baseUrl;                // our server, ending in "/"; it answers "config/fetch"
    std::filesystem::path cacheFile;    // the last fetched values, read at start
    HttpSettings http;
};

// The remote configuration service over our server's "config/fetch": values by key name, the
// cached ones of the last run until a fetch answers, and a completion raised on its own
// thread with the origin of the values now in use.
class RemoteConfigService {
public:
    explicit RemoteConfigService(RemoteConfigSettings settings);
    ~RemoteConfigService();  // Shutdown()
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    void SetFetchCompleted(std::function<void(ConfigOrigin origin)> listener);
    void Fetch();
    // Puts the last fetched values in use (the cache has them already). Until then reads keep
    // the values they had, so a reader on the game thread sees them change only when it asks.
    void ActivateFetched();
    // The value under the key, or nothing when no fetched or cached value has it.
    std::optional<nlohmann::json> Value(const std::string& key) const;
    ConfigOrigin origin() const;

    void WaitIdle() { worker_.WaitIdle(); }
    void Shutdown() { worker_.Shutdown(); }

private:
    RemoteConfigSettings settings_;
    mutable std::mutex mutex_;
    nlohmann::json values_ = nlohmann::json::object();
    std::optional<nlohmann::json> fetched_;
    ConfigOrigin origin_ = ConfigOrigin::Default;
    std::function<void(ConfigOrigin)> listener_;
    ServiceWorker worker_;
};

}  // namespace zuli::services
