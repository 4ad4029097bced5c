/*
 * Names the keys of the define table, so that callers ask GetValue for a rule instead of a bare
 * row id.
 */
#pragma once

#include <cstdint>

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The single-value rules of the game.
class defineList final : public KeyedTableList<defineRow, &defineRow::id> {
public:
    // Each number is the id of a table row, because GetValue casts the enumerator straight to the
    // key. Changing one makes it read another row: ReviveType reads row 10.
    enum class DefineType : int32_t {
        // Booster slots take three keys each, in the order type, value, item, so slot 2 uses 4, 5
        // and 6.
        BoosterSlotType_1 = 1,
        BoosterSlotValue_1 = 2,
        BoosterSlotItem_1 = 3,
        BoosterSlotType_2 = 4,
        BoosterSlotValue_2 = 5,
        BoosterSlotItem_2 = 6,
        BoosterSlotType_3 = 7,
        BoosterSlotValue_3 = 8,
        BoosterSlotItem_3 = 9,
        ReviveType = 10,
        ReviveValue = 11,
        ReviveUseTime = 12,
        ReviveGoldTime = 13,
        ReviveAdTime = 14,
        Coin1Value = 15,
        Coin2Value = 16,
        Coin3Value = 17,
        Coin4Value = 18,
        FeverSkill = 19,
        FeverMaxCnt = 20,
        FeverCoinCnt = 21,
        FeverCoinAdd = 22,
        FeverFriendAdd = 23,
        ScoreDis = 24,
        ScoreItem = 25,
        ScoreFriend = 26,
        LifeTime = 27,
        ObstacleTime = 28,
        Obstacleinvincibility = 29,
        Skillinvincibility = 30,
        ReviveCnt = 31,
    };

    defineList() : KeyedTableList("defineFile") {}

    // The value under the key, 0 when the key is missing.
    int GetValue(DefineType _Type) const;
};

}  // namespace zuli
