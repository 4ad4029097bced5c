#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/UiEvent.h"
#include "game/frame/utilities/Singleton.h"
#include "game/online/config/RemoteConfigKey.h"
#include "services/config/RemoteConfigService.h"

namespace zuli {

// The addresses the remote values fall back to.
struct RemoteConfigAddresses {
    std::string privacyPolicy = "https://zuli.example.com/privacy";
    std::string terms = "https://zuli.example.com/terms";
    std::string korPrivacyPolicy = "https://zuli.example.com/ko/privacy";
    std::string korTerms = "https://zuli.example.com/ko/terms";
    // A web address: a desktop opens no store links.
    std::string otherGame = "https://play.google.com/store/apps/details?id=com.example.othergame";
};

// Values that can change without a new client, read by key with a local default. The service
// reports a fetch on its own thread; ApplyRemoteSettings runs on the game thread.
class RemoteConfig : public Singleton<RemoteConfig> {
public:
    RemoteConfig();

    // The app binds its service at start and unbinds it (null) at the end.
    static void SetService(services::RemoteConfigService* service);
    static void SetAddresses(RemoteConfigAddresses addresses);
    static const RemoteConfigAddresses& Addresses();

    static int32_t GetInt(RemoteConfigKey key, int32_t value);
    static int64_t GetLong(RemoteConfigKey key, int64_t value);
    static float GetFloat(RemoteConfigKey key, float value);
    static std::string GetString(RemoteConfigKey key, const std::string& value);
    static bool GetBool(RemoteConfigKey key, bool value);

    void FetchConfigs();
    // The Korean addresses on a Korean device, else the others.
    std::string PrivacyPolicy_URL() const;
    std::string Terms_URL() const;

    void ApplyRemoteSettings(services::ConfigOrigin origin);

    engine::UiEvent<> ActionRemoteUpdate;
};

}  // namespace zuli
