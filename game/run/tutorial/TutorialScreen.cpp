/*
 * Sets up a run for the tutorial, shows each script step on the panel and tears the run down
 * again. OnLoading wires the run and starts the battle, then Initialize resets the gauges, effects
 * and panel. SetTutorial shows a step with the gauge it needs, and the TutorialAdd calls pass task
 * events to the panel. runWired_ ties setup to teardown: EndRun acts only while it is set, so both
 * OnGameStart and OnExit can call it.
 */
#include "game/run/tutorial/TutorialScreen.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/PlayerObj.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "game/run/EnemyManager.h"
#include "game/run/FeverSystem.h"
#include "game/run/RunWiring.h"
#include "game/run/SpriteScrollerChange.h"
#include "game/run/tutorial/Step_UpDown.h"
#include "game/run/tutorial/TutorialObject.h"

namespace zuli {

namespace {

constexpr float kTemplateOfLobbySize = 1.0f / 3;

template <class Part>
void ShowPart(Part* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void TutorialScreen::OnCloned(const engine::CloneMap& map) {
    GameScreen::OnCloned(map);
    TutorialObject_ = map.Map(TutorialObject_);
}

engine::Routine TutorialScreen::OnLoading() {
    TakeScenery();
    co_await engine::WaitEndOfFrame();
    WireRun(*this);
    if (player) {
        // The run's wiring leaves the swimmer at the lobby's size; the tutorial's x 1.5 is meant
        // for the template's size, a third of that, which makes it the run's size.
        player->transform().SetLocalScale(player->transform().localScale() * kTemplateOfLobbySize);
        // The tutorial's swimmer wears the first costume, whatever the user save says.
        player->SetSkinCostume(0);
    }
    BattleManager& battle = BattleManager::Instance();
    battle.SetTutorialScreen(this);
    battle.SetCostumeIdx(0);
    // EndRun does its work only if this returned true.
    runWired_ = battle.Initialize(true);
    Initialize();
}

void TutorialScreen::Initialize() {
    HidePlayerHeadUp();
    if (DistanceSystem_) DistanceSystem_->ReSet();
    if (BgChange) {
        BgChange->InitGameSprite(1);
        BgChange->SetScrollSpeed(0);
    }
    CloseSpeedLineEffect();
    CloseCelebrationEffect();
    SetFeverChargeEffect(false);
    ShowPart(FeverSystem_, false);
    ShowPart(DistanceSystem_, false);
    if (TutorialObject_) {
        // The views are hidden before the panel, so showing the panel again does not bring back an
        // old step.
        TutorialObject_->HideAll();
        TutorialObject_->gameObject().SetActive(false);
    }
    // Lets the up-and-down step measure in the enemies' own grid: the position of slot 0 is height
    // 0, and one obstacle size is one cell.
    if (TutorialObject_ && TutorialObject_->UpDownObject) {
        const EnemyManager& enemies = EnemyManager::Instance();
        TutorialObject_->UpDownObject->SetPlayArea(enemies.SlotY(0), enemies.fObstacleSize());
    }
}

void TutorialScreen::OnEnter() {
    if (engine::GameObject* bg = engine().Find("Bg_Ruvo"))
        if (auto* scenery = bg->GetComponent<SpriteScrollerChange>()) {
            scenery->InitLobbySprite();
            scenery->SetScrollSpeed(0);
        }
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("BGM_Ingame");
}

void TutorialScreen::OnExit() {
    // Left some other way than by its end (a switch from elsewhere): the run goes all the same.
    EndRun();
    // BattleManager was given this screen in OnLoading; it must not keep the pointer once the
    // screen is gone.
    BattleManager::Instance().SetTutorialScreen(nullptr);
}

void TutorialScreen::EndRun() {
    if (!runWired_) return;
    // Cleared first, so a second call, such as OnExit after OnGameStart, returns at once.
    runWired_ = false;
    // The next screen runs on the same engine clock, so a changed time scale must not outlive the
    // run.
    engine().time().SetTimeScale(1);
    if (engine::GameObject* boss = engine().Find("Boss_01")) engine().Destroy(*boss);
    BattleManager::Instance().TermiateBattle();
    ReleaseRunWorld();
}

bool TutorialScreen::StepPanelShown() const { return TutorialObject_ && TutorialObject_->gameObject().activeSelf(); }

void TutorialScreen::SetTutorial(const TutorialData& data, std::function<void()> callback) {
    if (!TutorialObject_) {
        // Without the panel no step can be shown or done: the tutorial goes on without it.
        engine().log().Error("tutorial step panel missing");
        if (callback) callback();
        return;
    }
    TutorialObject_->gameObject().SetActive(true);
    TutorialObject_->SetTutorialObject(data, std::move(callback), player ? &player->transform() : nullptr);
    const bool fever = data.Type == eTutorialType::Fever, goal = data.Type == eTutorialType::Goal;
    // Each gauge is shown only for its own kind, so moving on to the next step also hides the last
    // one's gauge.
    ShowPart(FeverSystem_, fever);
    if (fever && FeverSystem_) FeverSystem_->TutoralFull();
    ShowPart(DistanceSystem_, goal);
    if (goal && DistanceSystem_) DistanceSystem_->SetMove(0, data.Distance);
}

void TutorialScreen::UpdateDistance(float fDis) {
    if (DistanceSystem_) DistanceSystem_->UpdateMove(fDis, 0);
}

// The base is named because an unqualified call would call this override again without end.
void TutorialScreen::ChangeBg() { GameScreen::ChangeBg(); }

void TutorialScreen::TutorialCntAdd(eTutorialType kind) {
    // StepPanelShown also covers a null panel, so the pointer can be used in the call.
    if (StepPanelShown()) TutorialObject_->TutorialCntAdd(kind);
}

void TutorialScreen::TutorialAddGetCoin() { TutorialCntAdd(eTutorialType::GetCoin); }
void TutorialScreen::TutorialAddFriend() { TutorialCntAdd(eTutorialType::Friend); }
void TutorialScreen::TutorialAddGoal() { TutorialCntAdd(eTutorialType::Goal); }
void TutorialScreen::TutorialAddMagnet() { TutorialCntAdd(eTutorialType::Magnet); }

void TutorialScreen::TutorialAddFever() {
    TutorialCntAdd(eTutorialType::Fever);
    // The gauge is filled again after each fever event, even when the panel is hidden and the
    // event was not counted.
    if (FeverSystem_) FeverSystem_->TutoralFull();
}

void TutorialScreen::ScreenMove() {
    if (player) player->ClearTutorialPlayer();
    OnGameStart();
}

void TutorialScreen::OnGameStart() {
    ScreenManager& screens = ScreenManager::Instance();
    // While a switch is under way, neither the teardown nor the request for the title is made
    // here.
    if (screens.isSwitching()) return;
    EndRun();
    screens.Set(ScreenState::Title);
}

}  // namespace zuli
