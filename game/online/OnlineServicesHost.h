#pragma once

#include <filesystem>
#include <string>

#include "services/analytics/AnalyticsService.h"
#include "services/auth/LocalPlatformAccount.h"
#include "services/auth/ServerAuthService.h"
#include "services/config/RemoteConfigService.h"
#include "services/push/PushService.h"

namespace zuli {

struct OnlineServicesOptions {
    std::string serverURL;              // our server, ending in "/"; empty: none (offline)
    std::filesystem::path userData;     // where the services keep their files
    services::HttpSettings http;
};

// The outside services of one program run, all served by our own server: sign-in (with the
// desktop's platform account), remote configuration, analytics and push, bound to the game's
// managers. Its end joins every service's thread and unbinds them, so nothing of them comes
// after; it must go before the engine does.
class OnlineServicesHost {
public:
    explicit OnlineServicesHost(const OnlineServicesOptions& options);
    ~OnlineServicesHost();
    OnlineServicesHost(const OnlineServicesHost&) = delete;
    OnlineServicesHost& operator=(const OnlineServicesHost&) = delete;

    services::ServerAuthService& auth() { return auth_; }
    services::LocalPlatformAccount& platform() { return platform_; }
    services::RemoteConfigService& config() { return config_; }
    services::AnalyticsService& analytics() { return analytics_; }
    services::LocalPushService& push() { return push_; }
    // The file the sign-in service remembers its user in.
    static std::filesystem::path IdentityFile(const std::filesystem::path& userData) {
        return userData / "identity.json";
    }
    // Waits until every service has done what it was asked so far (tests).
    void WaitIdle();

private:
    services::ServerAuthService auth_;
    services::LocalPlatformAccount platform_;
    services::RemoteConfigService config_;
    services::AnalyticsService analytics_;
    services::LocalPushService push_;
};

}  // namespace zuli
