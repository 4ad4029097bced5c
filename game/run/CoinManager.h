#pragma once

#include <cstdint>
#include <vector>

namespace zuli {

class coin_patternList;

// The coin slots of the course, stored under absolute cell keys until a chunk places them.
class CoinManager {
public:
    struct CoinSlot {
        int32_t key = 0;  // cells from the start of the run
        int32_t Slot = 0;
        int32_t id = 0;
        int32_t pattern = 0;  // the figure's running number (PatternID)
        int32_t total = 0;
    };

    CoinManager() { slots_.reserve(1024); }

    // Stores every coin of figure pattern under baseCell + the coin row's distance, numbered
    // with the next PatternID; a slot another figure already holds under the same key keeps
    // that figure's coin.
    void AddCoinPattern(const coin_patternList& coins, int pattern, int baseCell);
    // The smallest stored key not above upTo.
    bool NextKey(int upTo, int& key) const;
    // Calls fn for each slot stored under key, then forgets them, so each key is placed once.
    template <class Fn>
    void TakeSlotData(int key, Fn&& fn) {
        for (const CoinSlot& s : slots_)
            if (s.key == key) fn(s);
        std::erase_if(slots_, [key](const CoinSlot& s) { return s.key == key; });
    }
    void ClearPattern() { slots_.clear(); }
    bool empty() const { return slots_.empty(); }

    // Running number of the coin figures; it keeps counting across runs.
    int32_t PatternID = 0;

private:
    const CoinSlot* Find(int32_t key, int32_t slot) const;

    std::vector<CoinSlot> slots_;
};

}  // namespace zuli
