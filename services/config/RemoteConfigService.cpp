/*
 * Serves configuration values from memory while a worker job fetches newer ones. Values pass
 * through two places: Fetch puts an answer in fetched_ and in the cache file, and ActivateFetched
 * moves it to values_, which is what Value reads. The mutex guards both, along with the origin and
 * the listener.
 */
#include "services/config/RemoteConfigService.h"

#include <utility>

#include "services/auth/SecretFile.h"

namespace zuli::services {

using Json = nlohmann::json;

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings) : settings_(std::move(settings)) {
    if (auto text = SecretFile::Read(settings_.cacheFile)) {
        Json cached = Json::parse(*text, nullptr, false);
        // A missing or broken cache leaves the empty object and the Default origin in place.
        if (cached.is_object()) {
            values_ = std::move(cached);
            origin_ = ConfigOrigin::Cached;
        }
    }
}

RemoteConfigService::~RemoteConfigService() { Shutdown(); }

void RemoteConfigService::SetFetchCompleted(std::function<void(ConfigOrigin origin)> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void RemoteConfigService::Fetch() {
    worker_.Post([this] {
        const HttpAnswer http = HttpPost(settings_.baseUrl + "config/fetch", "{}",
                                         {{"Content-Type", "application/json"}}, settings_.http);
        Json values;
        if (http.sent && http.status == 200) {
            Json body = Json::parse(http.body, nullptr, false);
            // values stays null unless the answer holds an object, so is_object() below doubles as
            // the test for a successful fetch.
            if (body.is_object() && body.contains("values") && body["values"].is_object()) values = body["values"];
        }
        std::function<void(ConfigOrigin)> listener;
        ConfigOrigin origin;
        {
            std::lock_guard lock(mutex_);
            if (values.is_object()) {
                // Replaces an earlier fetch that was not activated; origin_ does not change until
                // ActivateFetched.
                fetched_ = values;
                // Only the user reads it; a failed write costs only the next start's values.
                SecretFile::Write(settings_.cacheFile, values.dump(), nullptr);
            }
            // A failed fetch leaves the values in use; they are not new, so it says cached.
            origin = values.is_object() ? ConfigOrigin::Remote
                                        : (origin_ == ConfigOrigin::Default ? ConfigOrigin::Default : ConfigOrigin::Cached);
            listener = listener_;
        }
        if (listener) listener(origin);
    });
}

void RemoteConfigService::ActivateFetched() {
    std::lock_guard lock(mutex_);
    // Without a new fetch since the last activation, the values in use stay.
    if (!fetched_) return;
    // The whole set is replaced, not merged: a key absent from the new answer is gone.
    values_ = std::move(*fetched_);
    fetched_.reset();
    origin_ = ConfigOrigin::Remote;
}

std::optional<nlohmann::json> RemoteConfigService::Value(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    // A key set to null reads the same as a missing one.
    if (it == values_.end() || it->is_null()) return std::nullopt;
    return *it;
}

ConfigOrigin RemoteConfigService::origin() const {
    std::lock_guard lock(mutex_);
    return origin_;
}

}  // namespace zuli::services
