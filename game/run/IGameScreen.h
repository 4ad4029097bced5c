#pragma once

#include <string_view>

#include "game/run/Decimal.h"
#include "game/run/HeadUpType.h"

namespace zuli {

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
    // The tutorial's other task events: a companion joined, a fever dash or a magnet ended,
    // the goal passed.
    virtual void TutorialAddFriend() {}
    virtual void TutorialAddFever() {}
    virtual void TutorialAddGoal() {}
    virtual void TutorialAddMagnet() {}
    // The fever charge effect around the fever button.
    virtual void FeverChargeEffect(bool /*shown*/) {}
    // Opens (or refreshes) the result popup, which calls back ResultAdCoin and StageResult;
    // false when it cannot open.
    virtual bool OpenResultPopup() { return false; }
    // Back to the lobby once the result is settled.
    virtual void ExitBattleResult() {}
    // The goal passed: the background shows the score, the clock and the bonus, then changes
    // its scenery.
    virtual void GoalPassed(const Decimal& /*score*/, float /*lifeTime*/, float /*addTime*/) {}
    // Localised text for a key ("text_remain_time", "text_timeout"); the key itself by default.
    virtual std::string_view LocalText(std::string_view key) { return key; }
};

}  // namespace zuli
