#include "app/AppOnline.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/online/OnlineServicesHost.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/PushMessage.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/config/RemoteConfig.h"
#include "game/online/config/RemoteConfigUpdate.h"
#include "game/online/startup/StartScene.h"
#include "game/online/web/WebRequest.h"

namespace zuli::app {

AppOnline::AppOnline() = default;

AppOnline::~AppOnline() {
    services_.reset();  // joins the services' threads while the engine is alive
    // The sign-in and the configuration end with the session; a later session of this process
    // (tests, several headless runs) starts them again from the files in its user data folder.
    AuthManager::DestroyInstance();
    RemoteConfig::DestroyInstance();
    // Nor does a later session's first call count as a repeat of this one's last.
    WebRequest::Instance().lastCallAPI.clear();
}

void AppOnline::StartServices(engine::Engine& engine, const std::string& serverURL,
                              const std::filesystem::path& userData) {
    OnlineServicesOptions options;
    options.serverURL = serverURL;
    options.userData = userData;
    services_ = std::make_unique<OnlineServicesHost>(options);
    AnalyticsManager::Instance();
    object_ = &engine.CreateGameObject("OnlineServices");
    engine.DontDestroyOnLoad(*object_);
    object_->AddComponent<RemoteConfigUpdate>();
    object_->AddComponent<PushMessage>();
}

void AppOnline::StartScene(Login login, bool startScreens) {
    if (!object_) return;
    startScene_ = &object_->AddComponent<zuli::StartScene>();
    startScene_->login = std::move(login);
    startScene_->startScreens = startScreens;
}

void AppOnline::Settle(engine::Engine& engine) {
    if (services_) services_->WaitIdle();
    const WebRequest& web = WebRequest::Instance();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (web.InFlight() > 0 && engine.jobs().empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace zuli::app
