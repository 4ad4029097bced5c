#pragma once

#include <span>
#include <string_view>

#include "game/data/GameplayRows.h"
#include "game/data/ProgressionRows.h"
#include "game/run/HeadUpType.h"

namespace zuli {

// What the run controller and its heads-up elements need from the player character; the
// player actor implements it. Defaults describe a player that is always available.
class IRunPlayer {
public:
    virtual ~IRunPlayer() = default;

    virtual bool IsAvailable() const { return true; }
    virtual bool IsEscape() const { return false; }
    virtual bool bDashOn() const { return false; }
    virtual bool bFeverDashOn() const { return false; }

    virtual void SetGamePlayer() {}
    virtual void SetTutorialPlayer() {}
    virtual void SetPlayerReviveCnt(int /*count*/) {}
    virtual int PlayerReviveCnt() const { return 0; }
    virtual void SetStartPos() {}
    virtual void SetMoveNormal() {}
    virtual void SkillTime(float /*dt*/) {}
    virtual void InputDown() {}
    virtual void InputUp() {}
    virtual void SetHitinvincibility(bool /*on*/) {}
    virtual void SetRendererShown(bool /*shown*/) {}
    virtual void AddCoinFever() {}
    virtual void PlayerDie() {}
    virtual void PlayerAdReStart() {}
    virtual void ItemAdd(int /*itemId*/) {}
    virtual void SkillAdd(const skillRow& /*row*/) {}
    virtual void SetVariableMoveDownSpeed(float /*speed*/) {}
    virtual void SetcostumeSkill(const costumeRow& /*row*/) {}
    // The course friend indices of the companions following the player.
    virtual std::span<const int> ListFriend() const { return {}; }
};

// The game screen's side of the run (or the tutorial screen's): count-in, heads-up refreshes,
// labels, sounds and the background.
class IGameScreen {
public:
    virtual ~IGameScreen() = default;

    virtual void StartMsgStage() {}
    virtual void ChangeBgSpeed(float /*speed*/) {}
    virtual void UpdateScore() {}
    virtual void UpdateCoin() {}
    virtual void UpdateScoreRate() {}
    virtual void UpdateTreasure() {}
    // A game label at a user-interface position, text already localised and formatted.
    virtual void ShowGameLabel(float /*x*/, float /*y*/, std::string_view /*text*/) {}
    virtual void PlaySound(std::string_view /*name*/) {}
    virtual void ScreenEffect() {}
    // A rising note above the player, at the position the run controller works out.
    virtual void SetHeadUp(HeadUpType /*type*/, float /*value*/) {}
    virtual void SetHeadUpText(HeadUpType /*type*/, std::string_view /*text*/) {}
    virtual void TutorialAddGetCoin() {}
    // The fever charge effect around the fever button.
    virtual void FeverChargeEffect(bool /*shown*/) {}
    // Opens (or refreshes) the result popup, which calls back ResultAdCoin and StageResult;
    // false when it cannot open.
    virtual bool OpenResultPopup() { return false; }
    // Back to the lobby once the result is settled.
    virtual void ExitBattleResult() {}
    // Localised text for a key ("text_remain_time", "text_timeout"); the key itself by default.
    virtual std::string_view LocalText(std::string_view key) { return key; }
};

// The spawn director's side of the run.
class IEnemyManager {
public:
    virtual ~IEnemyManager() = default;

    // One cell: the play area's height divided by 12, in world units.
    virtual float fObstacleSize() const = 0;
    virtual void Initialize(IRunPlayer* /*player*/) {}
    virtual void StartMissilePattern(int /*round*/) {}
    virtual void SetObstaclePattern() {}
    virtual void SetTime(float /*fCurrentTime*/) {}
    virtual void Release() {}
};

}  // namespace zuli
