#include "game/online/startup/StartScene.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/auth/AuthProviders.h"
#include "game/online/auth/GameSignIn.h"
#include "game/online/web/WebRequest.h"
#include "game/wire/ResponseRecords.h"

namespace zuli {

void StartScene::Start() { StartRoutine(coStart()); }

engine::Routine StartScene::coStart() {
    if (switchOffLogging) engine().log().SetEnabled(false);

    isAvailable_ = false;
    isMaintenance_ = false;
    co_await VersionCheking({});
    if (isMaintenance_) {
        stage_ = Stage::Maintenance;
        ShowStopBox("text_maintenance", [this] { engine().device().RequestQuit(); });
        if (onDone) onDone(false);
        co_return;
    }
    if (!isAvailable_) {
        stage_ = Stage::UpdateRequired;
        ShowStopBox("text_update_app", [this] {
            engine().device().OpenURL(storeAddress);
            engine().device().RequestQuit();
        });
        if (onDone) onDone(false);
        co_return;
    }
    // The bundles, the texts and the tables were prepared before this component started: the
    // message boxes above are drawn with them.
    AuthManager::Instance().Initialize();
    AuthManager_GooglePlayGames::InitGooglePlayGames();
    MobileAds::InitializeAD();

    if (startScreens) {
        stage_ = Stage::Screens;
        ScreenManager::Instance().Set(ScreenState::Logo);
        if (onDone) onDone(true);
        co_return;
    }
    co_await SignIn();
    stage_ = Stage::Done;
    engine().log().Info("로비로 이동합니다.");
    ScreenManager::Instance().Set(ScreenState::Lobby);
    if (onDone) onDone(true);
}

void StartScene::ShowStopBox(const char* textKey, std::function<void()> confirm) {
    MsgBoxInfo info;
    info.buttonType = MsgBoxButtonType::Apply;
    info.m_msg = LocalString::InternalGet(textKey);
    info.m_btn1 = UIMsgBox::DefaultCaption("text_confirm", "OK");
    info.m_event1 = confirm;
    // The back key closes a box without an answer; here that would leave the start standing
    // with nothing to do, so it ends the program as the confirm does.
    info.m_eventClose = std::move(confirm);
    UIPopupManager::Instance().ShowMsgBox(info);
}

engine::Routine StartScene::VersionCheking(std::function<void(bool, bool)> cbEnd) {
    isCheck_ = isMaintenance_ = isAvailable_ = false;
    WebRequest& web = WebRequest::Instance();
    const int before = web.InFlight();
    web.RequestAsync(
        "zuli/version", "{}",
        [this](const WebRequest::Json& answer) {
            engine().log().Info("VersionCheking: ", answer.dump());
            TavorneWebApi::Version_Response version;
            try {
                version = wire::FromJson<TavorneWebApi::Version_Response>(answer.at("version"));
            } catch (const std::exception& e) {
                // No version record to read: as a failed check, not as an outdated client.
                engine().log().Error("VersionCheking: ", e.what());
                isCheck_ = isAvailable_ = true;
                return;
            }
            isCheck_ = true;
            if (version.maintenance == "maintenance") {
                isMaintenance_ = true;
                return;
            }
            isAvailable_ = false;
            for (const std::string& accepted : version.aos_version) {
                engine().log().Info("Available Version:", accepted);
                if (accepted == clientVersion) isAvailable_ = true;
            }
        },
        [this](const std::string& body) {
            isCheck_ = isAvailable_ = true;
            engine().log().Info("VersionCheking 에 실패했습니다. (", body, ")");
        },
        1.0f);
    // An answer that is not JSON reaches neither callback; the call then is no longer in
    // flight, and the start goes on as after a failed check instead of waiting for ever.
    while (!isCheck_ && web.InFlight() > before) co_await engine::NextFrame();
    if (!isCheck_) {
        engine().log().Info("VersionCheking 에 실패했습니다. ()");
        isCheck_ = isAvailable_ = true;
    }
    if (cbEnd) cbEnd(isMaintenance_, isAvailable_);
}

engine::Routine StartScene::SignIn() {
    stage_ = Stage::SigningIn;
    AuthManager& auth = AuthManager::Instance();
    if (!engine().device().IsNetworkReachable()) {
        UIPopupManager::Instance().ShowMsgBox(LocalString::InternalGet("text_internet_connection"));
        co_return;
    }
    // Shared with the sign-in's and the login's answers, which may outlive this routine.
    struct Wait {
        bool ended = false;
        std::string token;
    };
    auto wait = std::make_shared<Wait>();
    GameSignIn(engine().prefs().GetInt(PrefKeys::AgeOver13) != 0, [wait](const std::string& token) {
        wait->token = token;
        wait->ended = true;
    });
    while (!wait->ended) co_await engine::NextFrame();
    // Later token changes log in no more.
    auth.Event_IdTokenChanged.RemoveAllListeners();
    if (wait->token.empty() || !login) co_return;  // offline: the lobby plays without the server

    stage_ = Stage::LoggingIn;
    wait->ended = false;
    login(wait->token, [wait](bool, bool) { wait->ended = true; });
    while (!wait->ended) co_await engine::NextFrame();
}

}  // namespace zuli
