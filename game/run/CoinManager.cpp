/*
 * Keeps coins in an unsorted list under absolute cell keys; a caller empties it by asking NextKey
 * for the lowest key and handing that to TakeSlotData until NextKey returns false.
 */
#include "game/run/CoinManager.h"

#include "game/data/coin_patternList.h"

namespace zuli {

void CoinManager::AddCoinPattern(const coin_patternList& coins, int pattern, int baseCell) {
    const coin_patternList::Pattern* rows = coins.GetRow(pattern);
    if (!rows) return;
    const int total = coins.GetTotalRow(pattern);
    for (const coin_patternRow& row : *rows) {
        // With baseCell 100, a row at distance 12 is stored under key 112.
        for (const obstacleSlotData& slot : row.ListSlot)
            slots_.push_back({baseCell + row.distance, slot.Slot, slot.obstacleIdx, pattern, total});
    }
}

bool CoinManager::NextKey(int upTo, int& key) const {
    bool found = false;
    for (const CoinSlot& s : slots_) {
        // A full scan finds the minimum; key is left untouched when nothing qualifies.
        if (s.key <= upTo && (!found || s.key < key)) {
            key = s.key;
            found = true;
        }
    }
    return found;
}

}  // namespace zuli
