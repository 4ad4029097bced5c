// The run controller's tutorial: the script's player, its object waves and its progress.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/BossObj.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/run/BattleManager.h"
#include "game/run/RunWiring.h"

namespace zuli {

namespace {

using T = eTutorialType;
using DefineType = defineList::DefineType;

constexpr const char* kBossPath = "Prefab/Character/Boss";
constexpr int kTutorialCompanion = 11;
// Every wave starts this many cells ahead of the course origin.
constexpr int kWaveCell = 30;
constexpr int kWaveCoins = 10;

// Steps that measure a distance and call NextDistance as they begin. Fever is one of them although
// NextDistance places no objects for it.
bool HasWaves(T type) {
    return type == T::GetCoin || type == T::Friend || type == T::Fever || type == T::Goal || type == T::Magnet;
}

bool IsLobbyStep(T type) { return type == T::LobbyTalk || type == T::LobbyClick; }

}  // namespace

// Puts the player at the start and lets the game run for half a second before TutorialInit stops
// it and loads the script.
engine::Routine BattleManager::coTutorialStartProcess() {
    if (m_Player) {
        m_Player->SetPlayerReviveCnt(Define(DefineType::ReviveCnt));
        m_Player->SetStartPos();
        m_Player->SetMoveNormal();
    }
    m_GamePlaying = true;
    co_await engine::WaitSeconds(0.5f);
    TutorialInit();
}

void BattleManager::TutorialInit() {
    m_GamePlaying = false;
    fCurrentDistance = 0;
    AddSpeedMove = 0;
    if (screen_) screen_->ChangeBgSpeed(0);
    SetTutorialSlot();
    // The old spawn routine ends first, so that only one process at a time places objects on the
    // course.
    StopRoutine(coSpawnProcess);
    coSpawnProcess = StartRoutine(coTutorialRespawnProcess());
}

void BattleManager::SetTutorialSlot() {
    // The saved number is that of the last finished slot, so play resumes one further: a saved 3
    // starts slot 4.
    TutorialSlot = engine().prefs().GetInt(PrefKeys::Tutorial) + 1;
    TutorialIdx = 0;
    Script.InitTutoriaTable();
    TutorialListData = Script.GetTutorialSlot(TutorialSlot);
    if (TutorialListData) {
        SetTutorial(0);
        return;
    }
    UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_game_exit"));
}

// Starts step Idx of the current slot. Save is carried out at once and moves on; the other kinds
// hand control to the boss, the lobby or the tutorial screen, whose callback leads to the next
// step. An index outside the slot goes on to the next slot.
void BattleManager::SetTutorial(int Idx) {
    if (!TutorialListData) return;
    if (Idx < 0 || static_cast<size_t>(Idx) >= TutorialListData->size()) {
        SetNextTutorialSlot();
        return;
    }
    // A copy, so writing the index into it leaves the script's table as it was.
    TutorialData = (*TutorialListData)[static_cast<size_t>(Idx)];
    TutorialData.TutorialIdx = Idx;
    const T type = TutorialData.Type;
    if (type == T::Save) {
        engine().prefs().SetInt(PrefKeys::Tutorial, static_cast<int>(TutorialData.Value));
        NextTutorial();
        return;
    }
    if (type == T::ScreenEnd) {
        m_GamePlaying = false;
        // No callback is passed here, so this step does not lead to another by itself.
        ScreenMove();
        return;
    }
    // Every step measures its distance from zero; without this a wave step would start with the
    // distance of the one before.
    fCurrentDistance = 0;
    fDistance = 0;
    if (type == T::BossMove) {
        InitBoss([this] { NextTutorial(); });
        return;
    }
    m_GamePlaying = false;
    if (HasWaves(type)) {
        // Speed comes first, then the first wave; the later waves come from TutorialFrame.
        SetSpeedData();
        NextDistance();
    }
    if (IsLobbyStep(type)) {
        // No run stands behind the lobby: the run stays stopped, so the next run's count-in
        // takes no input.
        if (lobbyTutorial_) lobbyTutorial_->SetLobbyTutorial(TutorialData, [this] { NextLobbyTutorial(); });
        return;
    }
    // The course moves during task steps and stands still while the character talks.
    if (type != T::Talk) m_GamePlaying = true;
    if (tutorialScreen_) tutorialScreen_->SetTutorial(TutorialData, [this] { NextTutorial(); });
}

// Ends the current step and starts the next. TutorialData still holds the step that is ending, so
// its type tells which leftover objects to clear; SetTutorial then replaces it.
void BattleManager::NextTutorial() {
    const T type = TutorialData.Type;
    if (type == T::Magnet) {
        if (m_Player) m_Player->TutoralFriendDelete();
        if (enemies_) enemies_->Release();
    } else if (type == T::Friend) {
        if (enemies_) enemies_->DeleteFriend();
    } else if (type == T::GetCoin) {
        if (enemies_) enemies_->DeleteCoin();
    }
    // A player still rising from a held control is set back to normal, so the rise does not carry
    // over into the next step.
    if (m_Player && m_Player->IsMoveUp()) m_Player->SetMoveNormal();
    TutorialIdx += 1;
    SetTutorial(TutorialIdx);
}

void BattleManager::NextDistance() {
    // A running total, because fCurrentDistance is not reset between waves: with a Distance of 20
    // the waves come at 0, 20 and 40. It grows even without enemies_, or TutorialFrame would ask
    // for a wave on every frame.
    fDistance += TutorialData.Distance;
    if (!enemies_) return;
    switch (TutorialData.Type) {
        case T::GetCoin:
            // Ten coins on cells 30 to 39: cells 33 to 36 get 8 and the rest 7, which makes a
            // small step in the middle.
            for (int i = 0; i < kWaveCoins; ++i) enemies_->AddTutorialCoin(kWaveCell + i, i >= 3 && i <= 6 ? 8 : 7);
            break;
        case T::Friend: enemies_->AddTutorialFriend(kTutorialCompanion); break;
        case T::Goal:
            enemies_->AddTutorialGoal(TutorialData.Distance - fCurrentDistance - 7.22f);
            // Three stages: cells 30 to 32 get 4, cells 33 to 36 get 6 and cells 37 to 39 get 8.
            for (int i = 0; i < kWaveCoins; ++i) enemies_->AddTutorialCoin(kWaveCell + i, i < 3 ? 4 : (i <= 6 ? 6 : 8));
            break;
        case T::Magnet:
            // A magnet is placed only while the player has none running; the coins come with every
            // wave.
            if (!m_Player || !m_Player->bMagnetOn()) enemies_->AddTutorialMagnet(kWaveCell, 6);
            for (int i = 0; i < kWaveCoins; ++i) enemies_->AddTutorialCoin(kWaveCell + i, i >= 3 && i <= 6 ? 8 : 7);
            break;
        default: break;
    }
}

// Moves on to the next slot, shared by the run and the lobby. The finished number is kept for the
// log because TutorialSlot has already changed by then. False means that the script has no further
// slot; the lobby's tutorial is closed and the callers start nothing.
bool BattleManager::AdvanceTutorialSlot() {
    TutorialIdx = 0;
    const int finished = TutorialSlot;
    TutorialSlot += 1;
    TutorialListData = Script.GetTutorialSlot(TutorialSlot);
    LogRunEvent("tutorial", "type", finished);
    if (TutorialListData) return true;
    if (lobbyTutorial_) lobbyTutorial_->TutoralClose();
    return false;
}

void BattleManager::SetNextTutorialSlot() {
    if (AdvanceTutorialSlot()) SetTutorial(0);
}

void BattleManager::SetNextLobbyTutorialSlot() {
    if (AdvanceTutorialSlot()) SetLobbyTutorial(0);
}

// The lobby's counterpart of SetTutorial. It loads the script itself when no list is there yet, so
// the lobby can begin without a run having called SetTutorialSlot.
void BattleManager::SetLobbyTutorial(int Idx) {
    if (!TutorialListData) {
        Script.InitTutoriaTable();
        TutorialListData = Script.GetTutorialSlot(TutorialSlot);
        if (!TutorialListData) return;
    }
    if (Idx < 0 || static_cast<size_t>(Idx) >= TutorialListData->size()) {
        SetNextLobbyTutorialSlot();
        return;
    }
    TutorialData = (*TutorialListData)[static_cast<size_t>(Idx)];
    engine().log().Info(" Next TutorialIdx : ", Idx, " Type :", static_cast<int>(TutorialData.Type));
    if (TutorialData.Type == T::Save) {
        engine().prefs().SetInt(PrefKeys::Tutorial, static_cast<int>(TutorialData.Value));
        // Goes on through SetTutorial, which gives a lobby step to lobbyTutorial_ with
        // NextLobbyTutorial as its callback, so the lobby's own chain picks up again from there.
        NextTutorial();
        return;
    }
    TutorialData.TutorialIdx = Idx;
    if (lobbyTutorial_) lobbyTutorial_->SetLobbyTutorial(TutorialData, [this] { NextLobbyTutorial(); });
}

bool BattleManager::LobbyStepWaits() const {
    if (!TutorialListData || TutorialIdx < 0 || static_cast<size_t>(TutorialIdx) >= TutorialListData->size())
        return false;
    // The shop and the collection need the server: a click step stays until it is reachable.
    return (*TutorialListData)[static_cast<size_t>(TutorialIdx)].Type == T::LobbyClick &&
           !engine().device().IsNetworkReachable();
}

void BattleManager::NextLobbyTutorial() {
    // The index stays where it is in both cases, so a waiting click step can be finished by a
    // later call.
    if (GetTutorialComplete() || LobbyStepWaits()) return;
    TutorialIdx += 1;
    SetLobbyTutorial(TutorialIdx);
}

// Shows the current step again without moving on.
void BattleManager::ResetLobbyTutorial() {
    engine().log().Info(" ResetLobbyTutorial : ", TutorialIdx);
    SetLobbyTutorial(TutorialIdx);
}

void BattleManager::TutorialDelay(float fTime) {
    // A new delay replaces the one still running, so the step is shown again once and not once per
    // call.
    tutorialDelay_.Kill();
    tutorialDelay_ = engine().tweens().DelayedCall(fTime, [this] { ResetLobbyTutorial(); });
}

// Brings in the boss and gives it the callback to run when its act is over; SetTutorial passes
// NextTutorial here.
void BattleManager::InitBoss(std::function<void()> callback) {
    engine::GameObject* object = InstanceManager::Instance().GetFromResources(kBossPath);
    BossObj* boss = object ? object->GetComponent<BossObj>() : nullptr;
    if (!boss) {
        // Without the boss its act is over at once, so the tutorial does not stand still.
        engine().log().Error("boss template missing: ", kBossPath);
        if (callback) callback();
        return;
    }
    object->SetName("Boss_01");
    object->SetActive(true);
    boss->LoadActor();
    // The callback is handed over only after LoadActor has run on the activated object.
    boss->SetAction(std::move(callback));
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("Eff_Sound_Whoosh");
}

void BattleManager::ScreenMove() {
    if (tutorialScreen_) tutorialScreen_->ScreenMove();
}

// Needs a saved progress of 6 or more, while the whole tutorial below needs 9.
bool BattleManager::GetTutorialScreenComplete() const { return engine().prefs().GetInt(PrefKeys::Tutorial) > 5; }

bool BattleManager::GetTutorialComplete() const { return engine().prefs().GetInt(PrefKeys::Tutorial) > 8; }

// Writes 9, the smallest progress that GetTutorialComplete accepts.
void BattleManager::SetLastTutorialComplete() { engine().prefs().SetInt(PrefKeys::Tutorial, 9); }

// Never ends by itself; it runs until the handle in coSpawnProcess is stopped. Frames with the
// game halted are skipped, so a talk step adds no distance.
engine::Routine BattleManager::coTutorialRespawnProcess() {
    for (;;) {
        if (m_GamePlaying) TutorialFrame(engine().time().deltaTime());
        co_await engine::NextFrame();
    }
}

void BattleManager::TutorialFrame(float dt) {
    // At an objectSpeed of 5 and a factor of 1, a frame of 0.02 s adds 0.1.
    fCurrentDistance += objectSpeed * ExtraTimeFactor * dt;
    switch (TutorialData.Type) {
        case T::Goal:
            if (tutorialScreen_) tutorialScreen_->UpdateDistance(fCurrentDistance);
            if (fCurrentDistance > fDistance) {
                if (tutorialScreen_) tutorialScreen_->ChangeBg();
                // Set out of reach, so the background changes once and not on every frame after
                // the goal.
                fDistance = 1e9f;
            }
            break;
        case T::Magnet:
            if (fCurrentDistance > fDistance) NextDistance();
            if (m_Player) m_Player->SkillTime(dt);
            break;
        case T::Fever:
            // Only the skill's time runs here: no wave follows, and the step ends through the
            // tutorial screen's callback.
            if (m_Player) m_Player->SkillTime(dt);
            break;
        case T::GetCoin:
        case T::Friend:
            if (fCurrentDistance > fDistance) NextDistance();
            break;
        default: break;
    }
}

}  // namespace zuli
