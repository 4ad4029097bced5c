#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace zuli {

// A bag of weighted values: draw one keeping it (Get) or taking it out (GetAndRemove).
// Entries live in slots walked in slot order; a removed entry's slot is reused by the next
// addition, most recently freed first, so the order of the shares is reproducible. Each
// entry's seed is the running sum of the factors in that order, so an entry is drawn with
// probability factor / max_seed whatever slot it took.
template <class T>
class CustomRandomizer {
public:
    struct Data {
        T value{};
        int32_t factor = 0;
        int32_t seed = 0;  // running sum of the factors up to and including this entry
    };

    explicit CustomRandomizer(engine::Random& random) : random_(random) {}

    void Reset() {
        slots_.clear();
        freeSlots_.clear();
        max_index = 0;
        max_seed = 0;
    }

    void AddSeed(T key, int factor) {
        const int32_t mapKey = max_index++;
        max_seed += factor;
        Slot slot{mapKey, true, Data{std::move(key), factor, max_seed}};
        if (freeSlots_.empty()) {
            slots_.push_back(std::move(slot));
            freeSlots_.reserve(slots_.size());  // so removing during a draw never allocates
            return;
        }
        // A freed slot may stand before other entries: the shares behind it move up.
        slots_[freeSlots_.back()] = std::move(slot);
        freeSlots_.pop_back();
        RebuildSeeds();
    }

    // Draws an entry without removing it: its map key, with ret set to its value; -1 with
    // ret unchanged when nothing was drawn.
    int Get(T& ret) {
        const size_t slot = Draw();
        if (slot == kNone) return -1;
        ret = slots_[slot].data.value;
        return slots_[slot].key;
    }

    // Draws an entry, removes it and rebuilds the shares of the rest.
    int GetAndRemove(T& ret) {
        const size_t slot = Draw();
        if (slot == kNone) return -1;
        ret = slots_[slot].data.value;
        const int32_t key = slots_[slot].key;
        slots_[slot].used = false;
        freeSlots_.push_back(slot);
        RebuildSeeds();
        return key;
    }

    bool IsEmpty() const { return slots_.size() == freeSlots_.size(); }

    int32_t MaxIndex() const { return max_index; }
    int32_t MaxSeed() const { return max_seed; }

    // Calls f(mapKey, data) for every entry in iteration order.
    template <class F>
    void ForEachEntry(F&& f) const {
        for (const Slot& s : slots_) {
            if (s.used) f(s.key, s.data);
        }
    }

private:
    struct Slot {
        int32_t key = 0;
        bool used = false;
        Data data;
    };

    static constexpr size_t kNone = static_cast<size_t>(-1);

    void RebuildSeeds() {
        max_seed = 0;
        for (Slot& s : slots_) {
            if (!s.used) continue;
            max_seed += s.data.factor;
            s.data.seed = max_seed;
        }
    }

    size_t Draw() {
        const int32_t r = random_.Range(0, max_seed);  // 0 when max_seed is 0
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].used && r < slots_[i].data.seed) return i;
        }
        return kNone;
    }

    engine::Random& random_;
    std::vector<Slot> slots_;
    std::vector<size_t> freeSlots_;
    int32_t max_index = 0;
    int32_t max_seed = 0;
};

}  // namespace zuli
