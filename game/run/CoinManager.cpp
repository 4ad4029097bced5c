/*
 * Flattens a coin figure into single slots under absolute cell keys and finds the lowest key due,
 * so that a caller can alternate NextKey with TakeSlotData and walk the stored keys upward.
 */
#include "game/run/CoinManager.h"

#include "engine/core/Engine.h"
#include "game/data/coin_patternList.h"

namespace zuli {

void CoinManager::AddCoinPattern(const coin_patternList& coins, int pattern, int baseCell) {
    const coin_patternList::Pattern* rows = coins.GetRow(pattern);
    if (!rows) return;
    // Counted after the row check, so an unknown figure uses up no number.
    PatternID += 1;
    const int total = coins.GetTotalRow(pattern);
    for (const coin_patternRow& row : *rows) {
        // With baseCell 100 and a row distance of 3, the coin is stored under 103.
        const int32_t key = baseCell + row.distance;
        for (const obstacleSlotData& slot : row.ListSlot) {
            if (const CoinSlot* held = Find(key, slot.Slot)) {
                if (engine::Engine* e = engine::Engine::Current())
                    e->log().Debug("===================== CoinManager Slot Same Fail ======  : Same ID ", held->pattern,
                                   " ", PatternID, " slot ", held->Slot, " ", slot.Slot);
                continue;
            }
            slots_.push_back({key, slot.Slot, slot.obstacleIdx, PatternID, total});
        }
    }
}

const CoinManager::CoinSlot* CoinManager::Find(int32_t key, int32_t slot) const {
    for (const CoinSlot& s : slots_)
        if (s.key == key && s.Slot == slot) return &s;
    return nullptr;
}

bool CoinManager::NextKey(int upTo, int& key) const {
    bool found = false;
    for (const CoinSlot& s : slots_) {
        // key is compared once found is set, so the value the caller passes in has no effect.
        if (s.key <= upTo && (!found || s.key < key)) {
            key = s.key;
            found = true;
        }
    }
    return found;
}

}  // namespace zuli
