#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/frame/screens/ScreenBase.h"
#include "game/run/IGameScreen.h"
#include "game/run/IScrollingBackground.h"
#include "game/wire/ResponseRecords.h"

namespace engine {
class CloneMap;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace zuli {

class DistanceSystem;
class FeverSystem;
class GoalRock;
class HeadUp;
class InGameBoosterSlot;
class PlayerObj;
class SkillSlot;
class UICoinCollect;

// The screen a run is played on: the heads-up display over the course, the count-in and
// "Game Over", notes, labels, flashes and flying icons, and the way back to the lobby.
// Lifecycle and wiring live in GameScreen.cpp, the display operations in GameScreenHud.cpp.
class GameScreen : public ScreenBase, public IGameScreen {
public:
    static constexpr const char* kTemplatePath = "Prefab/Screen/GameScreen";
    static constexpr const char* kHeadUpPath = "Prefab/UI/HeadUp";

    GameScreen() = default;
    GameScreen(const GameScreen& other);
    ~GameScreen() override;

    // Set when the screen object is made; null when there is none.
    static GameScreen* Instance() { return instance_; }

    // Template objects.
    engine::Text* CoinText = nullptr;
    engine::Text* ScoreRateText = nullptr;
    engine::Text* ScoreText = nullptr;
    engine::Text* TreasureText = nullptr;
    engine::Text* labelMsg = nullptr;
    engine::GameObject* MoveRect = nullptr;
    FeverSystem* FeverSystem_ = nullptr;
    InGameBoosterSlot* BoosterSlot_ = nullptr;
    DistanceSystem* DistanceSystem_ = nullptr;
    engine::RectTransform* GameScreenCanvas = nullptr;
    engine::GameObject* HeadUpList = nullptr;
    HeadUp* PlayerHeadUp = nullptr;
    SkillSlot* SkillSlot_ = nullptr;
    GoalRock* GoalRock_ = nullptr;
    engine::GameObject* TreasureReward_ = nullptr;
    engine::GameObject* SpeedLine = nullptr;
    engine::GameObject* Celebration = nullptr;
    engine::GameObject* feverChargeEffect = nullptr;
    UICoinCollect* treasureCollect = nullptr;
    UICoinCollect* skillItemCollect = nullptr;

    // Switches and tuning read by the spawn director.
    bool MissilePattern = true, ObstaclePattern = true, FriendPattern = true;
    bool MissilePatternLine = false, ObstaclePatternLine = false;
    float MagnetLen = 36, MoveDestory = 100, MoveDestoryRate = 30;

    // Run-time.
    IScrollingBackground* BgChange = nullptr;
    std::vector<engine::GameObject*> HeadUPList;
    engine::RoutineHandle msgRoutine;
    engine::NotCopied<engine::Tween> countInSeq;
    // The player of this run, found at loading (for notes above it).
    PlayerObj* player = nullptr;

    // Screen lifecycle (GameScreen.cpp).
    engine::Routine OnLoading() override;
    // The scenery "Bg_Ruvo" (made if missing) as BgChange.
    void TakeScenery();
    void Initialize();
    void ExitBattleResult() override;
    void onBack();
    // The back key does nothing here: leaving a run this way would lose it. The pause (its
    // button, P on a desktop, focus loss) is the way out.

    // Counters (GameScreenHud.cpp).
    void UpdateCoin() override;
    void UpdateScore() override;
    void UpdateScoreRate() override;
    void UpdateTreasure() override;

    // Clock forwards to the distance system.
    void UpdateDistance(float fDis, float fTime, float fDeltaTime);
    void UpdateDistanceTime(float fTime);
    void UpdateSetTime(float fTime);
    void ResetDistance(float fStart, float fEnd);

    // Background and effects.
    void ChangeBg();
    void ChangeBgSpeed(float fSpeed) override;
    void SetSpeedLineEffect();
    void CloseSpeedLineEffect();
    void SetCelebrationEffect();
    void CloseCelebrationEffect();
    void SetFeverChargeEffect(bool on);
    void FeverChargeEffect(bool shown) override { SetFeverChargeEffect(shown); }

    // Messages.
    void StartMsgStage() override;
    void EndMsgStage();

    // Notes at a world position.
    void SetHeadUp(HeadUpType type, engine::Vector3 position, float value);
    void SetHeadUpText(HeadUpType type, engine::Vector3 position, std::string_view text);
    // Notes above the player: 3 units up, 3 x its giant value while giant.
    void SetHeadUp(HeadUpType type, float value) override;
    void SetHeadUpText(HeadUpType type, std::string_view text) override;
    void HidePlayerHeadUp();
    // The world position (main camera) as an anchored position on GameScreenCanvas.
    engine::Vector2 WorldToCanvas(engine::Vector3 position) const;

    // Flying icons from a world position to the treasure counter or the skill slot.
    static void ColliectTreasure(engine::Vector3 position, int amount, std::function<void()> onCompleted);
    static void ColliectSkillItem(engine::Vector3 position, int amount, std::function<void()> onCompleted);

    // The treasure-box reward panel with the server's boxes; its close button calls
    // TreasureRewardClose, which leaves for the lobby.
    void TreasureRewardOpen(const std::vector<TavorneWebApi::UserBox_Data>& boxes);
    void TreasureRewardClose();

    // IGameScreen, for the run controller and the clock.
    void ShowGameLabel(float x, float y, std::string_view text) override;
    void PlaySound(std::string_view name) override;
    void ScreenEffect() override;
    bool OpenResultPopup() override;
    std::string_view LocalText(std::string_view key) override;
    // The goal passed: the background shows the goal texts and changes scenery.
    void GoalPassed(const Decimal& score, float lifeTime, float addTime) override;

    void Awake() override;
    void Start() override;
    // Re-points every template reference above (GameScreenHud.cpp).
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    engine::Routine coEndMsg();
    engine::GameObject* TakeHeadUp();
    // Releases the notes of the run (ExitBattleResult).
    void ReleaseHeadUps();
    // The booster and skill slots for a new run (Initialize).
    void ResetHud();

    static inline GameScreen* instance_ = nullptr;
    bool started_ = false;
    std::string text_;  // reused for counters and notes
    std::string localText_;  // the last LocalText, valid until the next
    std::string goalLine_;   // "text_goalLine" of this run, so a note allocates nothing
};

}  // namespace zuli
