/*
 * Declares the link between the player and the rest of the run. The player calls through the
 * PlayerRunLinks interface, while the owner of the run uses the methods that are not overrides:
 * Bind for the targets, SetUserCoin and ResetCounts for the values kept here. Bind comes first,
 * since calls made before it find null targets and mostly have no effect.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/actors/PlayerRunLinks.h"

namespace engine {
class Camera;
}

namespace zuli {

class BattleManager;
class EnemyManager;
class FeverSystem;
class GameScreen;

// The player's view of the run around it, forwarded to the run controller, the game screen,
// the fever gauge, the spawn director, sounds and the effect pool.
class RunLinks final : public PlayerRunLinks {
public:
    // The pointers are stored without ownership, and each may be null. Call it again whenever one
    // of the four objects is replaced, or the old pointer stays in use.
    void Bind(BattleManager* battle, GameScreen* screen, FeverSystem* fever, EnemyManager* enemies);
    // The user's coins, for the continue's price.
    void SetUserCoin(int64_t coins) { userCoin_ = coins; }
    // Items collected this run (the run's report counts them).
    int32_t itemCount() const { return itemCount_; }
    // Bind does not do this, so call it for each run, or the items of the last one are counted in.
    void ResetCounts() { itemCount_ = 0; }

    void PlayerHitinvincibility(float seconds) override;
    void UpdateItemScore(int64_t score) override;
    void UpdateFriendScore() override;
    void SetObjectSpeed(float cellsPerSecond) override;
    void SetChangeSpeed(float speed) override;
    void AddTreasure(int count, engine::GameObject* itemObj) override;
    void PlayerDieState() override;
    void BattleResultPopup() override;
    void AddAnalyticsHit() override;
    int64_t UserCoin() const override { return userCoin_; }
    int64_t iUseCoin() const override;
    // Adds to the run controller's spent coins; the value returned by UserCoin stays as it was
    // set.
    void AddUseCoin(int64_t coins) override;

    void UpdateDistanceTime(float seconds) override;
    void UpdateScoreRate() override;
    void EndMsgStage() override;
    void SetSpeedLineEffect() override;
    void CloseSpeedLineEffect() override;
    void SetSkillSlot(int itemIdx, float seconds) override;
    void Item1Translucency(float alpha) override;
    void ScreenEffect(float strength) override;
    void ShakeCamera(float seconds, float strength, int vibrato, float randomness) override;
    void HidePlayerHeadUp() override;
    void TutorialAddFever() override;
    void TutorialAddMagnet() override;
    void TutorialAddFriend() override;

    void FeverInitialize() override;
    void FeverAdd(float amount) override;
    void InUseSkill(float seconds) override;

    void SetCoinParty(float value) override;
    void GetCoinMagnetMove() override;
    void AllObjectMove() override;
    void FriendRunDestroy(int friendIndex) override;

    // Returns whether the offer is shown; the handlers are taken over only then.
    bool ShowPlayOn(PlayOnHandlers handlers) override;

    void PlaySound(std::string_view name) override;
    // The caller holds the effect until it hands it to ReleaseEffect, unlike one started by
    // PlayEffectAt.
    engine::GameObject* TakeEffect(std::string_view path) override;
    void ReleaseEffect(engine::GameObject* effect) override;
    void PlayEffectAt(std::string_view path, engine::Vector3 position) override;
    void LogStagePlay(std::string_view key, int value) override;

private:
    BattleManager* battle_ = nullptr;
    GameScreen* screen_ = nullptr;
    FeverSystem* fever_ = nullptr;
    EnemyManager* enemies_ = nullptr;
    int64_t userCoin_ = 0;
    int32_t itemCount_ = 0;
    std::string effectPath_;  // reused for the effect manager's path
    engine::Tween shake_;
    // Where the camera stood when the shake began, and where it returns.
    engine::Vector3 shakeHome_{0, 0, 0};
    // shakeT_ runs from 0 to 1 over the shake.
    float shakeT_ = 0, shakeCycles_ = 0, shakeAmount_ = 0;
    engine::Camera* shakeCamera_ = nullptr;
};

}  // namespace zuli
