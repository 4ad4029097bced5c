/*
 * Carries a run from loading to the lobby and passes calls from the run on to the distance system
 * and the background. OnLoading fetches the scenery, wires the run, sets up BattleManager and then
 * clears the display through Initialize. A run is left through ExitBattleResult, which the
 * treasure panel also ends in, or through onBack. Both lift the request hold set at loading, end
 * the battle, release the run's world and switch to the lobby. The static instance_ lets other
 * code find the current screen.
 */
#include "game/run/GameScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/PlayerObj.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/online/RequestHold.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/Popup_Result.h"
#include "game/run/RunPools.h"
#include "game/run/RunWiring.h"
#include "game/run/TreasureReward.h"

namespace zuli {

namespace {
void PutResultAway() {
    if (UIPopupManager::IsInstanceExists()) UIPopupManager::Instance().HidePopup(PopupType::Result, true);
}
}  // namespace

GameScreen::GameScreen(const GameScreen& other) = default;

// Clears the shared pointer only if it still names this screen, so destroying an old screen can't
// wipe out a newer one that registered in Awake.
GameScreen::~GameScreen() {
    if (instance_ == this) instance_ = nullptr;
}

void GameScreen::Awake() { instance_ = this; }

void GameScreen::OnDestroy() {
    RequestHold::Set(false);
    countInSeq->Kill();
    if (instance_ == this) instance_ = nullptr;
}

void GameScreen::Start() {
    // The scaling below multiplies the current scale, so a second pass would enlarge the streaks
    // again.
    if (started_) return;
    started_ = true;
    if (DistanceSystem_) DistanceSystem_->InitSet();
    if (SpeedLine) {
        const engine::Vector2 scale = UIMainRoot::Instance() ? UIMainRoot::Instance()->ScaleFactor()
                                                              : engine::Vector2{1, 1};
        engine::Vector3 s = SpeedLine->transform().localScale();
        SpeedLine->transform().SetLocalScale({s.x * scale.x, s.y * scale.y, s.z});
    }
}

void GameScreen::TakeScenery() {
    // Cleared first, so a failed lookup leaves null, which the other methods test for, and not the
    // background of an earlier run.
    BgChange = nullptr;
    EnsureScenery();
    if (engine::GameObject* bg = engine().Find("Bg_Ruvo")) BgChange = bg->GetComponent<IScrollingBackground>();
    if (!BgChange) engine().log().Error("===================== Bg Create Fail");
}

engine::Routine GameScreen::OnLoading() {
    TakeScenery();
    co_await engine::WaitEndOfFrame();
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("BGM_Ingame");
    WireRun(*this);
    // Background requests wait for the run's end, so playing makes none.
    RequestHold::Set(true);
    BattleManager::Instance().Initialize(false);
    // Comes after BattleManager is initialized, because the counters show whatever it holds at
    // this moment.
    Initialize();
    PrepareRunArt(gameObject(), player ? &player->gameObject() : nullptr, CurrentRunSetup().tables);
}

void GameScreen::Initialize() {
    UpdateCoin();
    UpdateScore();
    UpdateScoreRate();
    UpdateTreasure();
    HidePlayerHeadUp();
    ResetHud();
    if (DistanceSystem_) DistanceSystem_->ReSet();
    if (BgChange) {
        BgChange->InitGameSprite(0);
        BgChange->SetScrollSpeed(0);
    }
    CloseSpeedLineEffect();
    CloseCelebrationEffect();
}

void GameScreen::ExitBattleResult() {
    RequestHold::Set(false);
    // Time scale is global and outlives the run, so it goes back to normal before the lobby
    // appears.
    engine().time().SetTimeScale(1);
    if (BgChange) BgChange->InitGameSprite(0);
    BattleManager::Instance().TermiateBattle();
    ReleaseRunWorld();
    ScreenManager::Instance().Set(ScreenState::Lobby);
    ReleaseHeadUps();
}

void GameScreen::onBack() {
    RequestHold::Set(false);
    PutResultAway();
    BattleManager::Instance().TermiateBattle();
    ReleaseRunWorld();
    ScreenManager::Instance().Set(ScreenState::Lobby);
}

void GameScreen::TreasureRewardOpen(const std::vector<TavorneWebApi::UserBox_Data>& boxes) {
    TreasureReward* panel = TreasureReward_ ? TreasureReward_->GetComponent<TreasureReward>() : nullptr;
    // Without a panel there is no close button to lead out, so the screen leaves for the lobby at
    // once.
    if (!panel) {
        engine().log().Error("GameScreen: no treasure reward panel");
        ExitBattleResult();
        return;
    }
    // The callback holds a plain pointer to this screen, so it may run only while the screen
    // exists.
    panel->onClose = [this] { TreasureRewardClose(); };
    TreasureReward_->SetActive(true);
    panel->SetData(boxes);
}

void GameScreen::TreasureRewardClose() {
    if (TreasureReward_) TreasureReward_->SetActive(false);
    ExitBattleResult();
}

bool GameScreen::OpenResultPopup() {
    BattleManager& battle = BattleManager::Instance();
    UIPopupManager& popups = UIPopupManager::Instance();
    // Must be read before ShowPopup, which would make it false. It keeps onResult to the first
    // opening; a call while the popup is up only fills it again.
    const bool first = !popups.IsShow(PopupType::Result);
    // Shown at once, so that it is entered (its advertisement state read) before it is filled.
    Popup_Result* popup = popups.ShowPopup<Popup_Result>(PopupType::Result, true, true);
    if (!popup) return false;
    if (first) {
        const RunSetup& setup = CurrentRunSetup();
        if (setup.onResult) setup.onResult();
    }
    popup->Set(battle.Player(), [] { BattleManager::Instance().ResultAdCoin(); },
               [] { BattleManager::Instance().StageResult(); });
    return true;
}

void GameScreen::UpdateDistance(float fDis, float /*fTime*/, float fDeltaTime) {
    if (DistanceSystem_) DistanceSystem_->UpdateMove(fDis, fDeltaTime);
}

void GameScreen::UpdateDistanceTime(float fTime) {
    if (DistanceSystem_) DistanceSystem_->AddLifeTime(fTime);
    // The sign picks the note: 5 gives AddTime, -3 gives DelTime, and 0 also counts as DelTime.
    BattleManager::Instance().PlayerHeadUP(fTime > 0 ? HeadUpType::AddTime : HeadUpType::DelTime, fTime);
}

void GameScreen::UpdateSetTime(float fTime) {
    if (DistanceSystem_) DistanceSystem_->SetTime(fTime);
}

void GameScreen::ResetDistance(float fStart, float fEnd) {
    if (DistanceSystem_) DistanceSystem_->SetMove(fStart, fEnd);
}

void GameScreen::ChangeBg() {
    if (BgChange) BgChange->ChangeSprite();
}

void GameScreen::ChangeBgSpeed(float fSpeed) {
    if (BgChange) BgChange->SetScrollSpeed(fSpeed);
}

// With a background, the goal texts are set before the scenery change is asked for. Without one,
// the celebration is started directly, and that call also adds to the goal count.
void GameScreen::GoalPassed(const Decimal& score, float lifeTime, float addTime) {
    if (!BgChange) {
        // Without a background nothing shows the goal rock passing; the goal still counts.
        SetCelebrationEffect();
        return;
    }
    BgChange->SetGoalText(score, lifeTime, addTime);
    BgChange->ChangeSprite();
}

}  // namespace zuli
