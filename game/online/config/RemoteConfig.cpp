/*
 * Reads typed settings from the bound service and falls back to the caller's default when there is
 * no service, no value or a value of another type. The binding is one static record shared by the
 * static getters and the instance. A completed fetch travels from the service's callback through
 * the main thread queue to ApplyRemoteSettings, which activates the values and tells the
 * listeners. A generation number ties each queued report to the binding it came from.
 */
#include "game/online/config/RemoteConfig.h"

#include <optional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "game/frame/utilities/MainThreadQueue.h"

namespace zuli {

namespace {

struct ConfigBinding {
    services::RemoteConfigService* service = nullptr;
    uint64_t generation = 0;
    RemoteConfigAddresses addresses;
};

ConfigBinding& TheConfigBinding() {
    static ConfigBinding binding;
    return binding;
}

std::optional<nlohmann::json> Read(RemoteConfigKey key) {
    services::RemoteConfigService* service = TheConfigBinding().service;
    // No bound service looks the same to the getters as a missing value, so they can be called
    // before SetService or after unbinding.
    if (!service) return std::nullopt;
    return service->Value(std::string(RemoteConfigKeyName(key)));
}

void Log(std::string_view line) {
    if (engine::Engine* e = engine::Engine::Current()) e->log().Info(line);
}

bool KoreanDevice() {
    engine::Engine* e = engine::Engine::Current();
    // An exact match: "ko" counts, "ko-KR" would not. Without a running engine the device counts
    // as not Korean.
    return e && e->device().SystemLanguage() == "ko";
}

}  // namespace

RemoteConfig::RemoteConfig() = default;

void RemoteConfig::SetService(services::RemoteConfigService* service) {
    ConfigBinding& b = TheConfigBinding();
    b.service = service;
    // Raised before the null test so that unbinding also outdates queued reports: bound as 1 and
    // unbound as 2, a report carrying 1 is dropped.
    const uint64_t generation = ++b.generation;
    if (!service) return;
    service->SetFetchCompleted([generation](services::ConfigOrigin origin) {
        MainThreadQueue::AddJob([generation, origin] {
            if (TheConfigBinding().generation == generation) Instance().ApplyRemoteSettings(origin);
        });
    });
}

void RemoteConfig::SetAddresses(RemoteConfigAddresses addresses) { TheConfigBinding().addresses = std::move(addresses); }
const RemoteConfigAddresses& RemoteConfig::Addresses() { return TheConfigBinding().addresses; }

// A value of the wrong type counts as missing: the default holds.
int32_t RemoteConfig::GetInt(RemoteConfigKey key, int32_t value) {
    auto v = Read(key);
    // A whole number written as 60.0 is a JSON float, not an integer, so it gives the default.
    return v && v->is_number_integer() ? v->get<int32_t>() : value;
}

int64_t RemoteConfig::GetLong(RemoteConfigKey key, int64_t value) {
    auto v = Read(key);
    return v && v->is_number_integer() ? v->get<int64_t>() : value;
}

float RemoteConfig::GetFloat(RemoteConfigKey key, float value) {
    auto v = Read(key);
    // Wider than the integer getters: a JSON integer is accepted as well, so 2 is read as 2.0.
    return v && v->is_number() ? v->get<float>() : value;
}

std::string RemoteConfig::GetString(RemoteConfigKey key, const std::string& value) {
    auto v = Read(key);
    return v && v->is_string() ? v->get<std::string>() : value;
}

bool RemoteConfig::GetBool(RemoteConfigKey key, bool value) {
    auto v = Read(key);
    return v && v->is_boolean() ? v->get<bool>() : value;
}

void RemoteConfig::FetchConfigs() {
    if (services::RemoteConfigService* service = TheConfigBinding().service) service->Fetch();
}

std::string RemoteConfig::PrivacyPolicy_URL() const {
    const RemoteConfigAddresses& a = Addresses();
    // The default follows the same language choice as the key, so a missing Korean value falls
    // back to the Korean address.
    return KoreanDevice() ? GetString(RemoteConfigKey::KOR_PrivacyPolicy_URL_string, a.korPrivacyPolicy)
                          : GetString(RemoteConfigKey::PrivacyPolicy_URL_string, a.privacyPolicy);
}

std::string RemoteConfig::Terms_URL() const {
    const RemoteConfigAddresses& a = Addresses();
    return KoreanDevice() ? GetString(RemoteConfigKey::KOR_Terms_URL_string, a.korTerms)
                          : GetString(RemoteConfigKey::Terms_URL_string, a.terms);
}

void RemoteConfig::ApplyRemoteSettings(services::ConfigOrigin origin) {
    switch (origin) {
        case services::ConfigOrigin::Remote:
            // Activation comes before the event, so listeners that read settings do so after the
            // service has switched to the fetched ones.
            if (services::RemoteConfigService* service = TheConfigBinding().service) service->ActivateFetched();
            Log("New settings loaded this session; update values accordingly.");
            ActionRemoteUpdate.Invoke();
            break;
        // Cached and default origins bring nothing new, so ActionRemoteUpdate is not raised for
        // them.
        case services::ConfigOrigin::Cached:
            Log("No settings loaded this session; using cached values from a previous session.");
            break;
        case services::ConfigOrigin::Default:
            Log("No settings loaded this session; using default values.");
            break;
    }
}

}  // namespace zuli
