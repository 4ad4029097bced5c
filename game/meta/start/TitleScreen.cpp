/*
 * Runs the title: drops in the logo, waits for a tap on start, signs the player in and moves on to
 * the lobby. Control passes from OnGameStart through GameSignIn and LoginServer to GoLobby or
 * UserDataError, and a failed sign-in or login leads back to ShowStart. The answers come through
 * callbacks, so attempt_ numbers the tries: a callback keeps the number it started with and is
 * ignored once OnExit or a newer try has raised it. An active connectingRoot also marks a sign-in
 * under way.
 */
#include "game/meta/start/TitleScreen.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/meta/start/LogoScreen.h"
#include "game/meta/start/StartScenery.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/auth/GameSignIn.h"
#include "game/online/startup/StartScene.h"

namespace zuli {

// The tweens, the attempt number and the listener id are left out of this list, so a copy does not
// take over the running state of its source.
TitleScreen::TitleScreen(const TitleScreen& other)
    : ScreenBase(other),
      logoObj(other.logoObj),
      logoRoot(other.logoRoot),
      startRoot(other.startRoot),
      connectingRoot(other.connectingRoot),
      ResetObject(other.ResetObject),
      SaveObject(other.SaveObject),
      btnStart(other.btnStart) {}

void TitleScreen::OnCloned(const engine::CloneMap& map) {
    for (engine::GameObject*& logo : logoObj)
        if (logo) logo = map.Map(logo);
    // Goes over the addresses of the fields, so the mapped pointers land in the members themselves
    // and not in copies.
    for (engine::GameObject** object : {&logoRoot, &startRoot, &connectingRoot, &ResetObject, &SaveObject})
        if (*object) *object = map.Map(*object);
    if (btnStart) btnStart = map.Map(btnStart);
}

void TitleScreen::Awake() {
    if (connectingRoot) connectingRoot->SetActive(false);
    if (btnStart) btnStart->onClick.AddListener([this] { OnGameStart(); });
    // An object that is missing or has no Button is passed over, so a template can do without the
    // reset and save buttons.
    auto bind = [](engine::GameObject* object, auto handler) {
        if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener(handler);
    };
    bind(ResetObject, [this] { ResetPlaterPrefs(); });
    bind(SaveObject, [this] { ResetTutoral(); });
}

engine::Routine TitleScreen::OnLoading() {
    // Hidden on each load, so the handlers bound in Awake are out of the player's reach until
    // something shows these objects again.
    if (ResetObject) ResetObject->SetActive(false);
    if (SaveObject) SaveObject->SetActive(false);
    for (engine::GameObject* logo : logoObj)
        if (logo) logo->SetActive(false);
    if (engine::GameObject* logo = logoObj[LanguageVersionIndex()]) logo->SetActive(true);
    ShowSceneryStill();
    ShowStart();

    // A repeated load must end the old tweens first, or they would move the logo against the new
    // ones.
    logoSeq.Kill();
    logoBob_.Kill();
    if (logoRoot) {
        engine::Transform& t = logoRoot->transform();
        const engine::Vector3 p = t.localPosition();
        // The logo drops from 600 to 110 in half a second, then sways between 110 and 100, taking
        // 1.5 seconds each way.
        t.SetLocalPosition({p.x, 600, p.z});
        engine::TweenManager& tweens = engine().tweens();
        logoSeq = tweens.CreateSequence();
        logoSeq.Append(tweens.LocalMoveY(t, 110, 0.5f).SetEase(engine::Ease::InOutBounce))
            .SetLink(*logoRoot)
            .OnComplete([this, &t] {
                // Started once the drop is complete, because both tweens move the same y.
                logoBob_ = engine()
                               .tweens()
                               .LocalMoveY(t, 100, 1.5f)
                               .SetEase(engine::Ease::InOutSine)
                               .SetLoops(99999, engine::LoopType::Yoyo)
                               .SetLink(*logoRoot);
            });
    }
    co_await engine::NextFrame();
    // A routine of its own, so loading does not wait out the half second before the music.
    StartRoutine(PlayMusic());
}

engine::Routine TitleScreen::PlayMusic() {
    co_await engine::WaitSeconds(0.5f);
    SoundManager::Instance().Play("BGM_Lobby");
}

void TitleScreen::OnEnter() { PreloadInterstitial(); }

// adsListener_ holds the listener's id, negative when there is none, so entering twice does not
// add a second one. OnExit removes it, and a service that comes up later then loads nothing on
// behalf of this screen.
void TitleScreen::PreloadInterstitial() {
    if (MobileAds::isInitialized()) {
        Global_InterstitialAD::Instance().LoadInterstitialAd();
        return;
    }
    // The advertising service is still starting: load as soon as it is up.
    if (adsListener_ < 0)
        adsListener_ = MobileAds::Event_Initialized.AddListener([] { Global_InterstitialAD::Instance().LoadInterstitialAd(); });
}

void TitleScreen::OnExit() {
    logoSeq.Kill();
    logoBob_.Kill();
    startSeq.Kill();
    // Makes answers still on their way count as outdated, so a late login does not pull the player
    // off the next screen.
    ++attempt_;
    if (adsListener_ >= 0) MobileAds::Event_Initialized.RemoveListener(adsListener_);
    adsListener_ = -1;
}

void TitleScreen::StartBlink() {
    startSeq.Kill();
    auto* group = startRoot ? startRoot->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    // A killed blink may have left the group half faded, so it starts from full; the tween then
    // swings between 1 and 0.35.
    group->SetAlpha(1);
    startSeq = engine()
                   .tweens()
                   .To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.35f, 0.8f)
                   .SetEase(engine::Ease::InOutSine)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .SetLink(*startRoot);
}

void TitleScreen::ShowStart() {
    if (startRoot) startRoot->SetActive(true);
    if (connectingRoot) connectingRoot->SetActive(false);
    StartBlink();
}

void TitleScreen::OnGameStart() {
    // Checked before anything changes, so the start button stays up for another tap once the
    // message is closed.
    if (!engine().device().IsNetworkReachable()) {
        UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_internet_connection"));
        return;
    }
    // Signing in already: a second tap starts nothing more.
    if (connectingRoot && connectingRoot->activeSelf()) return;
    startSeq.Kill();
    if (startRoot) startRoot->SetActive(false);
    if (connectingRoot) connectingRoot->SetActive(true);
    // If this try gets number 4 and the player leaves the screen, OnExit raises attempt_ to 5 and
    // the answer carrying 4 is dropped.
    const int attempt = ++attempt_;
    GameSignIn(engine().prefs().GetInt(PrefKeys::AgeOver13) != 0, [this, attempt](const std::string& token) {
        if (attempt != attempt_) return;
        // An empty token counts as a failed sign-in and brings the start button back.
        if (token.empty()) {
            ShowStart();
            return;
        }
        LoginServer(token);
    });
}

void TitleScreen::LoginServer(const std::string& idToken) {
    // Drops the listeners of others as well, so code that needs token changes after this point has
    // to subscribe again.
    AuthManager::Instance().Event_IdTokenChanged.RemoveAllListeners();
    if (connectingRoot) connectingRoot->SetActive(true);
    // Read without raising it, as the login belongs to the same try as the sign-in before it.
    const int attempt = attempt_;
    auto answered = [this, attempt](bool loggedIn, bool saveLoaded) {
        if (attempt != attempt_) return;
        if (!loggedIn) {
            engine().log().Error("인증에 실패했습니다.");
            ShowStart();
            return;
        }
        engine().log().Info("인증에 성공했습니다.");
        if (startRoot) startRoot->SetActive(false);
        if (connectingRoot) connectingRoot->SetActive(false);
        if (saveLoaded) {
            GoLobby();
        } else {
            UserDataError();
        }
    };
    // The session's login: "zuli/auth/login" with the token, the results an earlier session
    // kept, the save's load.
    StartScene* start = engine().FindObjectOfType<StartScene>(true);
    if (!start || !start->login) {
        engine().log().Error("TitleScreen: no login in this session");
        // Goes through the same handler as a refused login, so the start button returns instead of
        // the connecting sign staying up.
        answered(false, false);
        return;
    }
    start->login(idToken, answered);
}

void TitleScreen::GoLobby() {
    engine().log().Info("로비로 이동합니다.");
    ScreenManager::Instance().Set(ScreenState::Lobby);
}

// A save that could not be loaded does not hold the player back: this leads to the lobby just as
// GoLobby does, with a different log line.
void TitleScreen::UserDataError() {
    engine().log().Info("유저 데이타를 가져오지 못했습니다..");
    ScreenManager::Instance().Set(ScreenState::Lobby);
}

// With the preferences gone, the age screen that follows the logo asks its questions anew.
void TitleScreen::ResetPlaterPrefs() {
    engine().prefs().DeleteAll();
    ScreenManager::Instance().Set(ScreenState::Logo);
}

// Marks the tutorial as played rather than starting it over: 6 passes Age13Screen's test for more
// than 5.
void TitleScreen::ResetTutoral() { engine().prefs().SetInt(PrefKeys::Tutorial, 6); }

}  // namespace zuli
