#pragma once

#include <cstdint>

#include "game/data/TableManager.h"
#include "game/run/BattleManager.h"
#include "game/run/GameScreen.h"
#include "game/run/InGameBoosterSlot.h"
#include "game/run/SkillSlot.h"

namespace zuli::hudtest {

// What a run's HUD shows in the look tests: the counters, the booster slots chosen in the
// preferences and a dash in the skill slot (item 52 of the test's item table).
struct HudShown {
    int64_t coins = 0;
    int32_t treasures = 0;
    float scoreRate = 1;
    int64_t score = 0;

    void ShowOn(GameScreen& s, BattleManager& battle, const TableManager& tables, IRunPlayer& player) const {
        battle.iBattleCoin = coins;
        battle.BattleTreasure = treasures;
        battle.GameAbility.fAddScoreRate = scoreRate;
        battle.BattleScore = Decimal::FromInt(score);
        s.UpdateCoin();
        s.UpdateScore();
        s.UpdateScoreRate();
        s.UpdateTreasure();
        s.BoosterSlot_->InitSlot();
        s.SkillSlot_->Tables = &tables;
        s.SkillSlot_->SetSkillSlot(&player, 52, 10);
    }
};

}  // namespace zuli::hudtest
