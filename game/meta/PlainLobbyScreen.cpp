#include "game/meta/PlainLobbyScreen.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/run/LastRun.h"
#include "game/run/RunWiring.h"
#include "game/run/SpriteScrollerChange.h"

namespace zuli {

PlainLobbyScreen::PlainLobbyScreen(const PlainLobbyScreen& other)
    : ScreenBase(other), btnStart(other.btnStart), labelLast(other.labelLast) {}

void PlainLobbyScreen::OnCloned(const engine::CloneMap& map) {
    if (btnStart) btnStart = map.Map(btnStart);
    if (labelLast) labelLast = map.Map(labelLast);
}

void PlainLobbyScreen::Awake() {
    if (btnStart) listener_ = btnStart->onClick.AddListener([this] { OnClickStart(); });
}

void PlainLobbyScreen::OnEnter() {
    // Every third result left without an advertisement bonus shows the interstitial (loaded
    // once the advertising service is up, and again by itself after each one).
    Global_InterstitialAD& interstitial = Global_InterstitialAD::Instance();
    if (interstitial.IsRunAds()) interstitial.ShowAD();
    // The scenery stands still behind the lobby, at its first scenery.
    EnsureScenery();
    if (engine::GameObject* bg = engine().Find("Bg_Ruvo"))
        if (auto* scenery = bg->GetComponent<SpriteScrollerChange>()) {
            scenery->InitLobbySprite();
            scenery->SetScrollSpeed(0);
        }
    if (!labelLast) return;
    // The balance and best score as the user save has them, and the last run's totals.
    const RunUser& user = CurrentRunSetup().user;
    std::string text = "<color=#FFDF00>";
    text += LocalString::Get("text_shop_tab_money");
    text += " ";
    text += SB::NumberStr(user.coin);
    text += "</color>    ";
    text += LocalString::Get("text_record");
    text += " : ";
    text += SB::NumberStr(static_cast<int64_t>(user.highScore));
    const LastRunTotals& last = LastRun();
    if (last.played) {
        text += "\n";
        text += LocalString::Get("text_score");
        text += " : ";
        text += SB::NumberStr(static_cast<int64_t>(last.score));
        text += "    <color=#FFDF00>";
        if (last.coins >= 0) text += "+";
        text += SB::NumberStr(static_cast<int64_t>(last.coins));
        text += "</color>";
    }
    labelLast->SetText(text);
}

void PlainLobbyScreen::OnAndroidEscape() {
    engine::Engine* e = &engine();
    UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_game_exit"), [e] { e->device().RequestQuit(); },
                                          [] {}, true);
}

void PlainLobbyScreen::OnClickStart() {
    ScreenManager& screens = ScreenManager::Instance();
    if (screens.isSwitching()) return;
    screens.Set(ScreenState::Game);
}

}  // namespace zuli
