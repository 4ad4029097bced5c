/*
 * Builds the online services from one set of options and lends their addresses to the game's
 * static managers. The services are members of the host, so the managers' pointers are good only
 * while it lives. The destructor therefore takes every pointer back, in the reverse order of
 * binding, before it stops the first service.
 */
#include "game/online/OnlineServicesHost.h"

#include "game/online/account/AccountManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/PushMessage.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/auth/AuthProviders.h"
#include "game/online/config/RemoteConfig.h"
#include "game/online/web/WebRequest.h"

namespace zuli {

namespace {

// A service's settings with our server's address and the HTTP settings filled in.
template <class Settings>
Settings Over(const OnlineServicesOptions& o) {
    // Works for any settings type that has baseUrl and http; what a single service needs beyond
    // that is added by the caller.
    Settings s;
    s.baseUrl = o.serverURL;
    s.http = o.http;
    return s;
}

services::ServerAuthSettings AuthSettings(const OnlineServicesOptions& o) {
    auto s = Over<services::ServerAuthSettings>(o);
    // The path comes from the public helper, so other code can find the same file.
    s.rememberFile = OnlineServicesHost::IdentityFile(o.userData);
    return s;
}

services::RemoteConfigSettings ConfigSettings(const OnlineServicesOptions& o) {
    auto s = Over<services::RemoteConfigSettings>(o);
    s.cacheFile = o.userData / "remote_config.json";
    return s;
}

}  // namespace

OnlineServicesHost::OnlineServicesHost(const OnlineServicesOptions& options)
    : auth_(AuthSettings(options)),
      platform_(options.userData / "platform_account.json"),
      config_(ConfigSettings(options)),
      analytics_(Over<services::AnalyticsSettings>(options)) {
    AuthManager::SetService(&auth_);
    AuthManager_GooglePlayGames::SetPlatform(&platform_);
    RemoteConfig::SetService(&config_);
    AnalyticsManager::SetService(&analytics_);
    PushMessage::SetService(&push_);
    AccountManager::OnUserId = [](const std::string& uid) {
        // An empty id is not passed on, so it cannot replace one set earlier.
        if (!uid.empty()) AnalyticsManager::SetUserId(uid);
    };
}

OnlineServicesHost::~OnlineServicesHost() {
    // The hook is static and would outlive the host, so it is cleared along with the services.
    AccountManager::OnUserId = nullptr;
    PushMessage::SetService(nullptr);
    AnalyticsManager::SetService(nullptr);
    RemoteConfig::SetService(nullptr);
    AuthManager_GooglePlayGames::SetPlatform(nullptr);
    AuthManager::SetService(nullptr);
    push_.Shutdown();
    // The last events go out before the end (bounded by the request time-outs).
    analytics_.SetSessionKey(WebRequest::Instance().sessionKey);
    analytics_.Send();
    analytics_.Shutdown();
    config_.Shutdown();
    platform_.WaitIdle();
    auth_.Shutdown();
}

void OnlineServicesHost::WaitIdle() {
    platform_.WaitIdle();
    auth_.WaitIdle();
    config_.WaitIdle();
    analytics_.WaitIdle();
    push_.WaitIdle();
}

}  // namespace zuli
