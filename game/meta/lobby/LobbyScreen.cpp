/*
 * Drives the lobby from waking to destruction. Awake binds the buttons and fills static hooks
 * through which booster slots and web answers reach the lobby; OnEnable and OnDisable switch the
 * loading dot and the tutorial targets with its visibility. OnLoading readies the slots, panels
 * and character, and OnEnter fills the counters, opens a tutorial step if one is left and shows
 * the alarms. Balances come from AccountManager, while _lastCoinValue and _lastCashValue keep what
 * was last shown, so a refresh can run from the old number to the new. Tutorial progress is kept
 * in PlayerPrefs and holds back the calendar and the exit dialog.
 */
#include "game/meta/lobby/LobbyScreen.h"

#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/PlayerObj.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/widgets/UIButtons.h"
#include "game/frame/widgets/UIIndicators.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/web/WebApiManager.h"
#include "game/run/BoosterSlot.h"
#include "game/run/RunWiring.h"
#include "game/run/SpriteScrollerChange.h"
#include "game/run/UICoinCollect.h"
#include "game/run/UIEffectText_CoinCash.h"

namespace zuli {

namespace {

constexpr const char* kPlayerPath = "Prefab/Player/ZuliRuvo2";
// "Tutorial" above this: every step is done.
constexpr int kTutorialLastStep = 8;

}  // namespace

// Copies only the references and placement set up on the template. The running state (player,
// shopPage_, the last values, waitSince_, isTutorialTry, startBob_) starts from its defaults in
// the copy. A new template field has to be added here by hand, and in OnCloned too if it points to
// a part of the lobby.
LobbyScreen::LobbyScreen(const LobbyScreen& other)
    : ScreenBase(other), PlayerGold(other.PlayerGold), PlayerDia(other.PlayerDia), BoosterObj(other.BoosterObj),
      BoosterKorText(other.BoosterKorText), BoosterText(other.BoosterText), BoosterJpText(other.BoosterJpText),
      Slot1(other.Slot1), Slot2(other.Slot2), Slot3(other.Slot3), StartImg(other.StartImg), _wait(other._wait),
      _shopPage(other._shopPage), _coinCollect(other._coinCollect), _diamondCollect(other._diamondCollect),
      _boxCollect(other._boxCollect), _coinEffect(other._coinEffect), _cashEffect(other._cashEffect),
      _collectionAlarm(other._collectionAlarm), _attendanceAlarm(other._attendanceAlarm),
      TutorialObject(other.TutorialObject), Lobbycanvas(other.Lobbycanvas), BtnShop(other.BtnShop),
      BtnCollection(other.BtnCollection), BtnRanking(other.BtnRanking), BtnWeeklyPass(other.BtnWeeklyPass),
      BtnOption(other.BtnOption), BtnAddGold(other.BtnAddGold), BtnAddDia(other.BtnAddDia),
      BtnBooster(other.BtnBooster), BtnGameStart(other.BtnGameStart), BtnBoosterBack(other.BtnBoosterBack),
      CharacterPos(other.CharacterPos), CharacterScale(other.CharacterScale) {}

// After the copy constructor the pointers still name the source's parts; each is passed through
// the map so that this lobby works on its own. CharacterPos and CharacterScale are plain values
// and need no mapping.
void LobbyScreen::OnCloned(const engine::CloneMap& map) {
    PlayerGold = map.Map(PlayerGold);
    PlayerDia = map.Map(PlayerDia);
    BoosterObj = map.Map(BoosterObj);
    BoosterKorText = map.Map(BoosterKorText);
    BoosterText = map.Map(BoosterText);
    BoosterJpText = map.Map(BoosterJpText);
    Slot1 = map.Map(Slot1);
    Slot2 = map.Map(Slot2);
    Slot3 = map.Map(Slot3);
    StartImg = map.Map(StartImg);
    _wait = map.Map(_wait);
    _shopPage = map.Map(_shopPage);
    _coinCollect = map.Map(_coinCollect);
    _diamondCollect = map.Map(_diamondCollect);
    _boxCollect = map.Map(_boxCollect);
    _coinEffect = map.Map(_coinEffect);
    _cashEffect = map.Map(_cashEffect);
    _collectionAlarm = map.Map(_collectionAlarm);
    _attendanceAlarm = map.Map(_attendanceAlarm);
    TutorialObject = map.Map(TutorialObject);
    Lobbycanvas = map.Map(Lobbycanvas);
    BtnShop = map.Map(BtnShop);
    BtnCollection = map.Map(BtnCollection);
    BtnRanking = map.Map(BtnRanking);
    BtnWeeklyPass = map.Map(BtnWeeklyPass);
    BtnOption = map.Map(BtnOption);
    BtnAddGold = map.Map(BtnAddGold);
    BtnAddDia = map.Map(BtnAddDia);
    BtnBooster = map.Map(BtnBooster);
    BtnGameStart = map.Map(BtnGameStart);
    BtnBoosterBack = map.Map(BtnBoosterBack);
}

const TableManager* LobbyScreen::tables() const { return CurrentRunSetup().tables; }

// A template may lack a button, in which case nothing is bound. The listener captures this, so it
// calls the very lobby that bound it, not whichever one Instance() returns.
void LobbyScreen::Bind(engine::Button* button, void (LobbyScreen::*handler)()) {
    if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); });
}

void LobbyScreen::Awake() {
    // The latest lobby to wake becomes the one that the static calls reach; OnDestroy relies on
    // this to tell whether a newer lobby has taken over.
    instance_ = this;
    Bind(BtnShop, &LobbyScreen::Shop);
    Bind(BtnCollection, &LobbyScreen::Collection);
    Bind(BtnRanking, &LobbyScreen::Ranking);
    Bind(BtnWeeklyPass, &LobbyScreen::WeeklyPass);
    Bind(BtnOption, &LobbyScreen::Option);
    Bind(BtnAddGold, &LobbyScreen::AddGold);
    Bind(BtnAddDia, &LobbyScreen::AddDia);
    Bind(BtnBooster, &LobbyScreen::BoosterModeOn);
    Bind(BtnGameStart, &LobbyScreen::GameStart);
    Bind(BtnBoosterBack, &LobbyScreen::BoosterModeBack);
    for (BoosterSlot* slot : {Slot1, Slot2, Slot3}) {
        if (!slot) continue;
        if (auto* button = slot->gameObject().GetComponent<engine::Button>())
            button->onClick.AddListener([slot] { slot->ButtonClick(); });
    }
    // The hook asks the account at each call, so a slot sees the current balance and not the one
    // from when the lobby woke.
    BoosterSlot::UserCoins = [] { return AccountManager::Instance().Coin(); };
    WireTutorial();
    // LobbyTutorial is read when the hook is called, so after OnDestroy has emptied it the answer
    // is simply false.
    BoosterSlot::IsTutorialPanelShown = [] { return LobbyTutorial.isShown && LobbyTutorial.isShown(); };
    // The reward handling of the server's answers shows its gains here.
    WebApiScreens& screens = WebApiManager::Instance().screens();
    // These three go through static methods that look up the instance, so they may outlive this
    // lobby: without one, the refresh does nothing and the flights only run their callback.
    screens.TopValueRefresh = &LobbyScreen::TopValueRefresh;
    screens.ColliectCoin = [](engine::Transform* from, int icons, std::function<void()> done) {
        ColliectCoin(from, icons, std::move(done));
    };
    screens.ColliectDiamond = [](engine::Transform* from, int icons, std::function<void()> done) {
        ColliectDiamond(from, icons, std::move(done));
    };
}

void LobbyScreen::OnDestroy() {
    startBob_->Kill();
    // If a second lobby woke before this one was destroyed, instance_ and the shared hooks belong
    // to it. Clearing them here would leave the live lobby without its tutorial and loading dot.
    if (instance_ != this) return;
    instance_ = nullptr;
    LobbyTutorial = {};
    UILoadingDot::Show = nullptr;
}

void LobbyScreen::OnEnable() {
    ChooseCaption();
    TutorialTargets(true);
    engine::PlayerPrefs& prefs = engine().prefs();
    if (prefs.GetInt(PrefKeys::SlotTutorial) > 0) prefs.SetInt(PrefKeys::SlotTutorial, 0);
    // Showing only notes the time, and Update switches the indicator on later; hiding takes effect
    // at once. A second Show(true) restarts the wait but leaves an indicator that is already on as
    // it is.
    UILoadingDot::Show = [this](bool show) {
        // Unscaled time keeps running when game time is slowed or stopped, so the delay is
        // measured in real seconds.
        waitSince_ = show ? engine().time().unscaledTime() : -1;
        if (!show && _wait) _wait->SetActive(false);
    };
    // Starts from a hidden indicator and clears a wait left over from the last time the lobby was
    // enabled.
    UILoadingDot::Show(false);
}

void LobbyScreen::Update() {
    // A quick answer shows no indicator: it would only flicker.
    if (waitSince_ >= 0 && _wait && !_wait->activeSelf() && engine().time().unscaledTime() - waitSince_ >= kWaitDelay)
        _wait->SetActive(true);
}

void LobbyScreen::OnDisable() {
    startBob_->Kill();
    TutorialTargets(false);
    UILoadingDot::Show = nullptr;
}

// At most one caption is on: Korean, Japanese, or the general one for every other language.
void LobbyScreen::ChooseCaption() {
    const Language lang = LocalString::lang;
    if (BoosterKorText) BoosterKorText->SetActive(lang == Language::ko);
    if (BoosterJpText) BoosterJpText->SetActive(lang == Language::jp);
    if (BoosterText) BoosterText->SetActive(lang != Language::ko && lang != Language::jp);
}

bool LobbyScreen::TutorialComplete() const {
    // Without a lobby tutorial no step could ever finish it.
    if (!LobbyTutorial.open) return true;
    // A stored value of 8 still means the last step is open; 9 and above mean done.
    return engine().prefs().GetInt(PrefKeys::Tutorial) > kTutorialLastStep;
}

engine::Routine LobbyScreen::OnLoading() {
    EnsureScenery();
    PreparePlayer();
    for (BoosterSlot* slot : {Slot1, Slot2, Slot3}) {
        if (!slot) continue;
        // The tables are handed over before the slot is set up, so that they are in place when
        // SetboosterSlot runs.
        slot->Tables = tables();
        slot->SetboosterSlot(slot->SlotIdx);
    }
    if (BoosterObj) BoosterObj->SetActive(false);
    if (_shopPage) _shopPage->SetActive(false);
    if (shopPage_ && shopPage_->IsShown()) shopPage_->CloseShop();
    engine::PlayerPrefs& prefs = engine().prefs();
    const TavorneWebApi::UserData_Response& save = AccountManager::Instance().UserData;
    // Writing step 9 for a costume owner changes the answer of TutorialComplete, which is why it
    // is asked again below: such a player can get the attendance calendar in this same load.
    if (!TutorialComplete()) {
        // A player who owns more than one costume is not new.
        if (tables() && UserSave::GetCostumeCount(save, *tables()) > 1) prefs.SetInt(PrefKeys::Tutorial, kTutorialLastStep + 1);
        else isTutorialTry = true;
    }
    // Today's open attendance reward shows as the red dot on its button (ShowAlarms); once the
    // tutorial is behind the player the calendar opens by itself, and opening it claims the day.
    if (TutorialComplete() && AccountManager::Instance().IsTodayAttendance()) OpenAttendance();
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("BGM_Lobby");
    co_await engine::NextFrame();
}

void LobbyScreen::PreparePlayer() {
    engine::Engine& e = engine();
    // The character outlives the lobby through DontDestroyOnLoad, so it is looked up by name first
    // and created only once. The name given below must match this one, or every load would add
    // another character.
    engine::GameObject* object = e.Find("player");
    if (!object) {
        object = InstanceManager::Instance().GetFromResources(kPlayerPath);
        if (!object) {
            e.log().Error("lobby character template missing: ", kPlayerPath);
            player = nullptr;
            return;
        }
        object->SetName("player");
        e.DontDestroyOnLoad(*object);
        object->SetActive(true);
    }
    player = object->GetComponent<PlayerObj>();
    if (!player) return;
    // The tables come first, then the actor, then the costume it wears. All of this and the
    // placement below is repeated on each load, because a reused character may come back with
    // another pose, place or size.
    player->SetRun(tables(), nullptr, nullptr);
    player->LoadActor();
    player->SetSkinCostume(UserSave::GetCostumeIdx(AccountManager::Instance().UserData));
    player->SetLobbyPlayer();
    // Where this lobby's picture has room for it: above the entry buttons, beside the start.
    player->transform().SetPosition(CharacterPos);
    player->transform().SetLocalScale({CharacterScale, CharacterScale, 1});
}

void LobbyScreen::OnEnter() {
    if (engine::GameObject* bg = engine().Find("Bg_Ruvo"))
        if (auto* scenery = bg->GetComponent<SpriteScrollerChange>()) {
            scenery->InitLobbySprite();
            scenery->SetScrollSpeed(0);
        }
    UpdateGold();
    UpdateDia();
    // Asked before isTutorialTry is updated below. If the flag is still true from earlier while
    // the tutorial is now complete, this call passes the check and enables the back buttons again;
    // with the flag cleared first it would return early.
    CheckTutorialBackButton(gameObject(), false);
    if (!TutorialComplete()) {
        TutoralOpen();
        isTutorialTry = true;
    } else {
        isTutorialTry = false;
    }
    ShowAlarms();
    Global_InterstitialAD& interstitial = Global_InterstitialAD::Instance();
    if (interstitial.IsRunAds()) interstitial.ShowAD();
}

void LobbyScreen::ShowAlarms() {
    const AccountManager& account = AccountManager::Instance();
    if (_collectionAlarm) _collectionAlarm->SetActive(account.hasFriendReward() || account.hasTreasureReward());
    if (_attendanceAlarm) _attendanceAlarm->SetActive(account.IsTodayAttendance());
}

// Sets the label outright, with no effect, and records the value as the starting point for the
// next CoinCashValueRefresh.
void LobbyScreen::UpdateGold() {
    _lastCoinValue = AccountManager::Instance().Coin();
    if (PlayerGold) PlayerGold->SetText(SB::NumberStr(_lastCoinValue));
}

void LobbyScreen::UpdateDia() {
    _lastCashValue = AccountManager::Instance().Cash();
    if (PlayerDia) PlayerDia->SetText(SB::NumberStr(_lastCashValue));
}

namespace {

// A counter whose icons are still flying waits for them: the refresh of the other currency
// must not show the gain before it lands.
void Refresh(engine::Text* label, UIEffectText_CoinCash* effect, const UICoinCollect* flight, int64_t value,
             int64_t& last) {
    // Returning early leaves last untouched too, so no gain is lost. With 100 shown and 150 in the
    // account, a call during the flight changes nothing, and the next call after it passes 100 and
    // 150 to the effect.
    if (flight && flight->flyingCount() > 0) return;
    if (label) label->SetText(SB::NumberStr(value));
    if (effect) effect->SetValue(last, value);
    // Must follow SetValue, which needs the old number; updated earlier, both arguments would be
    // equal.
    last = value;
}

}  // namespace

void LobbyScreen::CoinCashValueRefresh() {
    const AccountManager& account = AccountManager::Instance();
    Refresh(PlayerGold, _coinEffect, _coinCollect, account.Coin(), _lastCoinValue);
    Refresh(PlayerDia, _cashEffect, _diamondCollect, account.Cash(), _lastCashValue);
}

void LobbyScreen::TopValueRefresh() {
    if (LobbyScreen* lobby = Instance()) lobby->CoinCashValueRefresh();
}

// The costume is stored in the local account data even when there is no character, so
// PreparePlayer can dress the next one from it.
void LobbyScreen::SetPlayerCostume(const costumeRow& row) {
    if (player) player->SkinChangeCostume(row);
    AccountManager::Instance().UserData.user_data.costume = row.costume_id;
}

void LobbyScreen::TutoralOpen() {
    if (LobbyTutorial.open) LobbyTutorial.open();
}

// When no close hook is set, the overlay object is switched off directly.
void LobbyScreen::TutoralClose() {
    if (LobbyTutorial.close) LobbyTutorial.close();
    else if (TutorialObject) TutorialObject->SetActive(false);
}

void LobbyScreen::ReSetLobbyTutorial() {
    if (LobbyTutorial.reset && LobbyTutorial.isShown && LobbyTutorial.isShown()) LobbyTutorial.reset();
}

// Outside a tutorial try this leaves the buttons alone unless force is set. Otherwise all of them
// under root follow the progress: off while steps remain, on once it is complete.
void LobbyScreen::CheckTutorialBackButton(engine::GameObject& root, bool force) {
    if (!isTutorialTry && !force) return;
    const bool complete = TutorialComplete();
    std::vector<UIAndroidBackButton*> buttons;
    root.GetComponentsInChildren<UIAndroidBackButton>(buttons, true);
    for (UIAndroidBackButton* button : buttons) button->SetEnabled(complete);
}

// The cases go from the most to the least restrictive: an open tutorial or booster panel swallows
// the key, an open shop page handles it itself, and only a bare lobby offers to quit.
void LobbyScreen::OnAndroidEscape() {
    if (!TutorialComplete() || BoosterPanelShown()) return;
    if (ShopPageShown()) {
        // The page's own back handling: its topmost overlay, else the page.
        shopPage_->OnBack();
        return;
    }
    // The quit callback captures the engine and not this, so the message box does not depend on
    // the lobby still existing when it is answered.
    engine::Engine* e = &engine();
    UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_game_exit"), [e] { e->device().RequestQuit(); },
                                          [] {}, true);
}

bool LobbyScreen::BoosterPanelShown() const { return BoosterObj && BoosterObj->activeSelf(); }

bool LobbyScreen::ShopPageShown() const { return shopPage_ && shopPage_->IsShown(); }

}  // namespace zuli
