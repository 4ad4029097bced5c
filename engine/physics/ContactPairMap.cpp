/*
 * Maps 64-bit keys to values in two parallel arrays whose length is a power of two, so a mask
 * replaces the modulo. Key 0 marks an empty slot. Insert keeps the table at most half full, which
 * guarantees the empty slot that ends a probe for a key that is absent. A pointer from Find holds
 * only until the next insert or erase.
 */
#include "engine/physics/ContactPairMap.h"

#include <utility>

namespace engine {

void ContactPairMap::Reserve(size_t pairs) {
    // Room for 1024 pairs takes 2048 slots. Old entries are inserted afresh because their slots
    // depend on the table size.
    size_t capacity = 16;
    while (capacity < pairs * 2) capacity *= 2;
    if (capacity <= keys_.size()) return;
    std::vector<uint64_t> oldKeys = std::move(keys_);
    std::vector<uint32_t> oldValues = std::move(values_);
    keys_.assign(capacity, 0);
    values_.assign(capacity, 0);
    count_ = 0;
    for (size_t i = 0; i < oldKeys.size(); ++i)
        if (oldKeys[i] != 0) Insert(oldKeys[i], oldValues[i]);
}

size_t ContactPairMap::SlotOf(uint64_t key) const {
    uint64_t h = key * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    return static_cast<size_t>(h) & (keys_.size() - 1);
}

// Passing the slot count as the pair count doubles the table, or makes the first 16 slots when it
// is empty.
void ContactPairMap::Grow() { Reserve(keys_.size()); }

uint32_t* ContactPairMap::Find(uint64_t key) {
    if (keys_.empty()) return nullptr;
    const size_t mask = keys_.size() - 1;
    for (size_t i = SlotOf(key);; i = (i + 1) & mask) {
        if (keys_[i] == key) return &values_[i];
        if (keys_[i] == 0) return nullptr;
    }
}

void ContactPairMap::Insert(uint64_t key, uint32_t value) {
    if ((count_ + 1) * 2 > keys_.size()) Grow();
    const size_t mask = keys_.size() - 1;
    size_t i = SlotOf(key);
    while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask;
    if (keys_[i] == 0) ++count_;
    keys_[i] = key;
    values_[i] = value;
}

void ContactPairMap::Erase(uint64_t key) {
    if (keys_.empty()) return;
    const size_t mask = keys_.size() - 1;
    size_t i = SlotOf(key);
    while (keys_[i] != key) {
        if (keys_[i] == 0) return;
        i = (i + 1) & mask;
    }
    // Backward shift: pull later entries of the run into the hole so lookups never stop early.
    for (size_t j = (i + 1) & mask; keys_[j] != 0; j = (j + 1) & mask) {
        const size_t home = SlotOf(keys_[j]);
        // An entry may move only if the hole is not before its home slot, allowing for
        // wrap-around. With the hole at 5 and an entry at 7, home 4 or 5 moves and home 6 stays.
        const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
        if (!movable) continue;
        keys_[i] = keys_[j];
        values_[i] = values_[j];
        i = j;
    }
    keys_[i] = 0;
    --count_;
}

}  // namespace engine
