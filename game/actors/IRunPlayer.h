#pragma once

#include <span>

#include "game/data/GameplayRows.h"
#include "game/data/ProgressionRows.h"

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
    // The tutorial's questions and its clean-up between steps.
    virtual bool bMagnetOn() const { return false; }
    virtual bool IsMoveUp() const { return false; }
    virtual void TutoralFriendDelete() {}
    // The course friend indices of the companions following the player.
    virtual std::span<const int> ListFriend() const { return {}; }
};

}  // namespace zuli
