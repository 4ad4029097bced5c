#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine::Vibration {

// The punch factor at normalised time t: a first swing out to about +1, then swings back and
// forth (vibrato of them in all, at least one) that die away linearly. Swings to the far side
// are scaled by elasticity (0: never past rest, 1: as far as the near side). 0 at t = 0 and 1.
float Punch(float t, int vibrato, float elasticity);

// The shake offset at normalised time t: moves straight lines through `moves` points around
// rest, each roughly opposite the one before (randomness degrees of spread, 0 = strictly back
// and forth along x), then back to rest. The points come from seed alone, so any t can be
// sampled in any order. With fadeOut the points shrink towards the end. Shakes in the view
// plane: strength.x and strength.y scale the two axes, z is left alone.
Vector3 Shake(uint32_t seed, float t, int moves, Vector3 strength, float randomnessDegrees, bool fadeOut);

}  // namespace engine::Vibration
