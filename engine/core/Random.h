#pragma once

#include <cstdint>

namespace engine {

// The one seeded generator for all game randomness (xoshiro128**), so a run is reproducible
// from its seed on every platform: no std distributions, whose output differs between libraries.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);

    uint32_t NextUInt();
    // Uniform in [0, 1).
    float Value();
    // Uniform float in [min, max].
    float Range(float min, float max);
    // Uniform integer in [min, max); returns min when max <= min.
    int Range(int min, int max);

private:
    uint32_t s_[4]{};
};

}  // namespace engine
