/*
 * Computes punch and shake offsets as pure functions of normalised time. Punch is a damped sine;
 * Shake finds the leg that t falls on and interpolates between two results of Point, whose scatter
 * comes from hashing the seed with the point's index. No state is kept between calls.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>

namespace engine::Vibration {

namespace {

// A well-mixed 32-bit value from a seed and an index (a splitmix-style finaliser).
uint32_t Mix(uint32_t seed, uint32_t index) {
    uint32_t h = seed + index * 0x9E3779B9u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// Uniform in [-1, 1].
float Signed(uint32_t seed, uint32_t index) {
    // The shift leaves 24 bits, which a float holds exactly.
    return static_cast<float>(Mix(seed, index) >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

Vector3 Point(uint32_t seed, int k, int moves, Vector3 strength, float randomness, bool fadeOut) {
    if (k <= 0 || k > moves) return {};
    // Half a turn per point puts each opposite the last, before the random spread.
    const float degrees = 180.0f * static_cast<float>(k) + randomness * Signed(seed, static_cast<uint32_t>(k));
    const float radians = degrees * Mathf::Deg2Rad;
    // With 4 moves the sizes are 1, 0.75, 0.5 and 0.25.
    const float size = fadeOut ? static_cast<float>(moves + 1 - k) / static_cast<float>(moves) : 1.0f;
    return {std::cos(radians) * strength.x * size, std::sin(radians) * strength.y * size, 0.0f};
}

}  // namespace

float Punch(float t, int vibrato, float elasticity) {
    // Written as a negation so that NaN also gives rest.
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    const int swings = std::max(1, vibrato);
    float wave = std::sin(Mathf::PI * static_cast<float>(swings) * t);
    if (wave < 0.0f) wave *= Mathf::Clamp01(elasticity);
    return wave * (1.0f - t);
}

Vector3 Shake(uint32_t seed, float t, int moves, Vector3 strength, float randomnessDegrees, bool fadeOut) {
    if (!(t > 0.0f) || t >= 1.0f) return {};
    // Point divides by this count.
    moves = std::max(1, moves);
    const float randomness = Mathf::Clamp(randomnessDegrees, 0.0f, 180.0f);
    // moves + 1 straight legs: out to the first point, between points, and home from the last.
    const float x = t * static_cast<float>(moves + 1);
    // Rounding can bring x up to moves + 1; the cap keeps it on the last leg.
    const int leg = std::min(static_cast<int>(x), moves);
    const float along = x - static_cast<float>(leg);
    const Vector3 a = Point(seed, leg, moves, strength, randomness, fadeOut);
    const Vector3 b = Point(seed, leg + 1, moves, strength, randomness, fadeOut);
    return Mathf::LerpUnclamped(a, b, along);
}

}  // namespace engine::Vibration
