#include "app/AppOnline.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/online/OnlineServicesHost.h"
#include "game/online/account/AccountManager.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/PushMessage.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/config/RemoteConfig.h"
#include "game/online/config/RemoteConfigUpdate.h"
#include "game/online/startup/StartScene.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/web/WebRequest.h"

namespace zuli::app {

AppOnline::AppOnline() = default;

AppOnline::~AppOnline() {
    services_.reset();  // joins the services' threads while the engine is alive
    // The session's online state ends with it: a later session in this process (tests) starts
    // with no session key, no token and no duplicate-call memory.
    WebRequest::DestroyInstance();
    AuthManager::DestroyInstance();
    RemoteConfig::DestroyInstance();
}

void AppOnline::Settle(engine::Engine& engine) {
    if (services_) services_->WaitIdle();
    const WebRequest& web = WebRequest::Instance();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (web.InFlight() > 0 && engine.jobs().empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void AppOnline::Start(engine::Engine& engine, const TableManager& tables, const AppOnlineConfig& config) {
    WebSettings web;
    web.requestURL = config.serverURL;
    WebRequest::Instance().Configure(web);
    WebRequest::Instance().SetLogger(&engine.log());

    OnlineServicesOptions options;
    options.serverURL = config.serverURL;
    options.userData = config.userData;
    services_ = std::make_unique<OnlineServicesHost>(options);
    AccountManager::Instance().SetTables(&tables);
    AnalyticsManager::Instance();

    object_ = &engine.CreateGameObject("StartScene");
    engine.DontDestroyOnLoad(*object_);
    object_->AddComponent<RemoteConfigUpdate>();
    object_->AddComponent<PushMessage>();
    if (!config.startScene) return;
    startScene_ = &object_->AddComponent<StartScene>();
    engine::Engine* owner = &engine;
    startScene_->login = [owner](const std::string& idToken, std::function<void()> done) {
        TavorneWebApi::Login_Request request;
        request.idtoken = idToken;
        WebApiManager::Instance().LoginAuth(
            request,
            [owner, done] {
                owner->log().Info("인증에 성공했습니다.");
                AccountManager::Instance().LoadUserDataToServer(done, [owner, done] {
                    owner->log().Error("유저 데이타를 가져오지 못했습니다..");
                    done();
                });
            },
            [owner, done] {
                owner->log().Error("인증에 실패했습니다.");
                done();
            });
    };
}

}  // namespace zuli::app
