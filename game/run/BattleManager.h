#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/data/defineList.h"
#include "game/frame/utilities/MonoSingleton.h"
#include "game/actors/AddAbility.h"
#include "game/run/Decimal.h"
#include "game/run/HeadUpType.h"
#include "game/run/RunSeams.h"
#include "game/run/StageResultData.h"
#include "game/run/tutorial/TutorialScript.h"
#include "game/run/tutorial/TutorialSeams.h"

namespace zuli {

class TableManager;
class DistanceSystem;

// The run controller: one run from the loaded game screen until the player is back in the
// lobby. Every mover asks it how far to move each frame (GetMoveObject).
class BattleManager : public MonoSingleton<BattleManager> {
public:
    // The parts of the run it talks to; the game screen wires them before Initialize.
    void SetTables(const TableManager* tables) { tables_ = tables; }
    // Stands in for finding the scene object named "player".
    void SetPlayer(IRunPlayer* player) { m_Player = player; }
    void SetGameScreen(IGameScreen* screen) { screen_ = screen; }
    void SetEnemyManager(IEnemyManager* enemies) { enemies_ = enemies; }
    void SetDistanceSystem(DistanceSystem* distance) { distance_ = distance; }
    // The user's score rate (1 plus the owned costumes' and treasures' score skills).
    void SetUserScoreRate(float rate) { fUserScoreRate = rate; }
    // The user's current costume, whose skills the player gets when the course starts.
    void SetCostumeIdx(int idx) { costumeIdx_ = idx; }
    // Analytics events of the run ("booster" with its type).
    std::function<void(std::string_view event, int type)> AnalyticsLog;
    // Sends a finished run's result; the answer comes back to the online layer.
    std::function<void(const StageResultData& result)> SendStageResult;
    // The tutorial's start routine, run as coInitStart in the tutorial instead of the count-in.
    std::function<engine::Routine()> TutorialStartProcess;
    // Hears every press (true) and release of the control, taken or not: the input log.
    std::function<void(bool down)> OnControl;
    // The switch back to the lobby when there is no player.
    std::function<void()> OnPlayerCreateFail;

    // Lifecycle. Initialize is false when there is no player (logged, lobby requested).
    bool Initialize(bool bTutorial);
    void StartGame();
    void PlayGame();
    void TermiateBattle();

    // The tutorial (game/run/tutorial/BattleManagerTutorial.cpp).
    void SetTutorialScreen(ITutorialScreen* screen) { tutorialScreen_ = screen; }
    // The lobby sets itself while it stands and clears itself when it goes.
    void SetLobbyTutorialHook(ILobbyTutorial* lobby) { lobbyTutorial_ = lobby; }
    void InitTutoriaTable() { Script.InitTutoriaTable(); }
    const TutorialScript::Steps* GetTutorialSlot(int slot) const { return Script.GetTutorialSlot(slot); }
    engine::Routine coTutorialStartProcess();
    void TutorialInit();
    void SetTutorialSlot();
    void SetTutorial(int Idx);
    void NextTutorial();
    void NextDistance();
    void SetNextTutorialSlot();
    void SetLobbyTutorial(int Idx);
    void NextLobbyTutorial();
    void SetNextLobbyTutorialSlot();
    void ResetLobbyTutorial();
    void TutorialDelay(float fTime);
    void InitBoss(std::function<void()> callback);
    void ScreenMove();
    bool GetTutorialScreenComplete() const;
    bool GetTutorialComplete() const;
    void SetLastTutorialComplete();

    // One played frame of the run routine, dt the frame's scaled time.
    void PlayFrame(float dt);
    // m_WidthLeft and m_WidthRight from the main camera: the world x of its viewport's left
    // edge and of 95 % of its width (the design's, without a camera).
    void UpdateScreenEdges();
    // The same once the camera's view changed (a resized window), checked every run frame.
    void FollowScreenEdges();

    // Speed.
    float GetMoveObject() const;
    void SetSpeedData();
    void SetChangeSpeed(float fSpeed);
    void SetObjectSpeed(float v);
    void PlayerDieState();
    void RefreshBgSpeed();

    // Input.
    void MoveControlDown();
    void MoveControlUp();

    // Counters.
    void AddHitCoin(int type);
    void AddCoin(int64_t n);
    void AddTreasure(int n);
    void UpdateDistanceScore(float fDistance);
    void UpdateItemScore(int64_t iScore);
    void UpdateFriendScore();
    void UpdateScoreRate();
    void PlayerHeadUP(HeadUpType type, float value);
    void PlayerHeadUPText(HeadUpType type, std::string_view text);

    // Hits and the end of the player.
    void PlayerHitinvincibility(float fTime);
    void PlayerDie(bool bRevive);
    void PlayerAdReStart();
    void BattleResultPopup();
    // The result popup's ad-coin choice: the run's coins double, once.
    void ResultAdCoin();
    // The result popup was confirmed: report the run.
    void StageResult();
    // The result could not be sent: nothing of the run is recorded, back to the lobby.
    void StageResultFailed(std::string_view error);

    bool IsGamePlaying() const { return m_GamePlaying; }
    bool IsCharMove() const { return m_MoveChar; }
    bool IsTutorialMode() const { return TutorialMode; }
    bool IsPlayerEscape() const { return m_Player && m_Player->IsEscape(); }
    float GetMoveDis() const { return fCurrentDistance; }
    float WidthLeft() const { return m_WidthLeft; }
    float WidthRight() const { return m_WidthRight; }
    int64_t GetBattleCoin() const { return iBattleCoin; }
    Decimal GetBattleScore() const { return BattleScore; }
    Decimal GetBattleTreasure() const { return Decimal::FromInt(BattleTreasure); }
    int64_t& UseCoin() { return iUseCoin; }
    int32_t& AddBattleCoinRate() { return iCoinRate; }
    float ObstacleSize() const;
    IRunPlayer* Player() const { return m_Player; }
    IGameScreen* Screen() const { return screen_; }
    const TableManager* Tables() const { return tables_; }

    // Data model; public as the heads-up elements and the actors read and tween them.
    float SpeedMove = 2;
    float AddSpeedMove = 0;
    float ExtraTimeFactor = 1;
    float objectSpeed = 0;
    engine::RoutineHandle coInitStart, coSpawnProcess, coStart;
    float FlashPlayerTime = 5;
    IRunPlayer* m_Player = nullptr;
    bool m_MoveChar = false;
    bool m_GamePlaying = false;
    float m_WidthLeft = 0, m_WidthRight = 0;
    float fCurrentTime = 0;
    float fCurrentDistance = 0;
    float fNextSpeedDistance = 0;
    int64_t iBattleCoin = 0;
    int32_t iCoinRate = 1;
    Decimal BattleScore;
    int64_t iUseCoin = 0;
    int32_t BattleTreasure = 0;
    AddAbility GameAbility;
    engine::RoutineHandle coFlash;
    float FlashTime = 0.4f;
    float CurrentTime = 0;
    bool bShow = true;
    bool ResultAd = false;
    int32_t Analytics_Hit = 0, Analytics_Goal = 0;
    bool TutorialMode = false;
    float fUserScoreRate = 1;
    // Tutorial state.
    TutorialScript Script;  // DicData
    const TutorialScript::Steps* TutorialListData = nullptr;
    int32_t TutorialSlot = 0;
    int32_t TutorialIdx = 0;
    zuli::TutorialData TutorialData;
    float fDistance = 0;

private:
    engine::Routine coBattleStartProcess();
    engine::Routine coStartProcess();
    engine::Routine coRespawnProcess();
    engine::Routine coFlashProcess(float fTime);
    int Define(defineList::DefineType type) const;
    void ApplyBoosters();
    void AddScoreTerm(float term);
    engine::Routine coTutorialRespawnProcess();
    void TutorialFrame(float dt);
    bool LobbyStepWaits() const;
    // The next slot becomes the current one; false (and the lobby's panel closed) past the last.
    bool AdvanceTutorialSlot();

    const TableManager* tables_ = nullptr;
    IGameScreen* screen_ = nullptr;
    IEnemyManager* enemies_ = nullptr;
    DistanceSystem* distance_ = nullptr;
    int costumeIdx_ = 0;
    StageResultData stageResult_;
    std::string noteText_;  // reused for the "+n" notes
    engine::PixelSize edgesOutput_{};  // the camera's view the edges were taken from
    float edgesHalfHeight_ = 0;
    ITutorialScreen* tutorialScreen_ = nullptr;
    ILobbyTutorial* lobbyTutorial_ = nullptr;
    engine::Tween tutorialDelay_;
};

}  // namespace zuli
