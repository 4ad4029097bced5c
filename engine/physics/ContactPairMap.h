#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Open addressing from a collider pair's key (never 0) to its index in the contact tracker's
// list; linear probing with backward-shift erase, so no allocation once grown.
class ContactPairMap {
public:
    void Reserve(size_t pairs);
    uint32_t* Find(uint64_t key);
    void Insert(uint64_t key, uint32_t value);
    void Erase(uint64_t key);

private:
    size_t SlotOf(uint64_t key) const;
    void Grow();
    std::vector<uint64_t> keys_;
    std::vector<uint32_t> values_;
    size_t count_ = 0;
};

}  // namespace engine
