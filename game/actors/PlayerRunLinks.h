#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace zuli {

// What the player character asks of the run around it: the run controller, the game (or
// tutorial) screen, the fever gauge, the course, sounds and effects. The run wires one in;
// the defaults do nothing, so the lobby and the collection need none.
class PlayerRunLinks {
public:
    virtual ~PlayerRunLinks() = default;

    // Run controller.
    virtual void PlayerHitinvincibility(float /*seconds*/) {}
    virtual void UpdateItemScore(int64_t /*score*/) {}
    virtual void UpdateFriendScore() {}
    virtual void SetObjectSpeed(float /*cellsPerSecond*/) {}
    virtual void SetChangeSpeed(float /*speed*/) {}
    virtual void AddTreasure(int /*count*/, engine::GameObject* /*itemObj*/) {}
    virtual void PlayerDieState() {}
    virtual void BattleResultPopup() {}
    virtual void AddAnalyticsHit() {}
    virtual int64_t UserCoin() const { return 0; }
    virtual int64_t iUseCoin() const { return 0; }
    virtual void AddUseCoin(int64_t /*coins*/) {}

    // Screen (the tutorial screen during the tutorial).
    virtual void UpdateDistanceTime(float /*seconds*/) {}
    virtual void UpdateScoreRate() {}
    virtual void EndMsgStage() {}
    virtual void SetSpeedLineEffect() {}
    virtual void CloseSpeedLineEffect() {}
    virtual void SetSkillSlot(int /*itemIdx*/, float /*seconds*/) {}
    virtual void Item1Translucency(float /*alpha*/) {}
    virtual void ScreenEffect(float /*strength*/) {}
    virtual void ShakeCamera(float /*seconds*/, float /*strength*/, int /*vibrato*/, float /*randomness*/) {}
    virtual void TutorialAddFever() {}
    virtual void TutorialAddMagnet() {}
    virtual void TutorialAddFriend() {}
    // The note above the player: hidden while skills count down and at the escape.
    virtual void HidePlayerHeadUp() {}

    // Fever gauge.
    virtual void FeverInitialize() {}
    virtual void FeverAdd(float /*amount*/) {}
    virtual void InUseSkill(float /*seconds*/) {}

    // Course.
    virtual void SetCoinParty(float /*value*/) {}
    virtual void GetCoinMagnetMove() {}
    virtual void AllObjectMove() {}
    // A rescued companion (its course friend index) leaves with the end of the run.
    virtual void FriendRunDestroy(int /*friendIndex*/) {}

    // The continue offer; exactly one of the three is called when the user chooses.
    struct PlayOnHandlers {
        std::function<void()> pay;
        std::function<void()> advertisement;
        std::function<void()> close;
    };
    // False when no popup could be shown; the player then ends the run.
    virtual bool ShowPlayOn(PlayOnHandlers /*handlers*/) { return false; }

    // Sounds, effects from the object pool ("Prefab/Effect/..."), analytics.
    virtual void PlaySound(std::string_view /*name*/) {}
    virtual engine::GameObject* TakeEffect(std::string_view /*path*/) { return nullptr; }
    // Gives an effect from TakeEffect back; destroyed where there is no pool.
    virtual void ReleaseEffect(engine::GameObject* effect);
    // A one-shot effect at a world position, given back by itself when it has played.
    virtual void PlayEffectAt(std::string_view /*path*/, engine::Vector3 /*position*/) {}
    virtual void LogStagePlay(std::string_view /*key*/, int /*value*/) {}
};

}  // namespace zuli
