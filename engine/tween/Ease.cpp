/*
 * Computes easing curves from a progress value t; Evaluate handles the ends and picks the curve.
 * An Out curve is its In curve turned round, 1 - f(1 - t), and an InOut curve joins a half-size In
 * to a half-size Out at t = 0.5, where both halves must give 0.5. Back and elastic use a separate
 * constant for their InOut form.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine::Easing {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
// Bounce: four parabolic arcs, each lower than the last, meeting the line y = 1.
constexpr float kBounceScale = 7.5625f;
// kBounceScale is this value squared, which makes the first arc reach exactly 1 at t = 1 / 2.75.
// Changing one without the other makes the curve jump between arcs.
constexpr float kBounceSpan = 2.75f;
// Elastic: the period of the ringing, as an angular step per unit of 10 t.
constexpr float kElasticStep = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticStepInOut = 2.0f * Mathf::PI / 4.5f;

float Cube(float x) { return x * x * x; }

}  // namespace

float InSine(float t) { return 1.0f - std::cos(t * kHalfPi); }
float OutSine(float t) { return std::sin(t * kHalfPi); }
float InOutSine(float t) { return 0.5f * (1.0f - std::cos(Mathf::PI * t)); }

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
// u falls from 1 to 0 over the second half: t = 0.75 gives u = 0.5 and a result of 0.875.
float InOutQuad(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    const float u = 2.0f - 2.0f * t;
    return 1.0f - u * u * 0.5f;
}

float InCubic(float t) { return Cube(t); }
float OutCubic(float t) { return 1.0f - Cube(1.0f - t); }
float InOutCubic(float t) {
    if (t < 0.5f) return 4.0f * Cube(t);
    return 1.0f - Cube(2.0f - 2.0f * t) * 0.5f;
}

// The square term outweighs the cube until t is about 0.63, so the value is negative before that:
// about -0.088 at t = 0.5.
float InBack(float t) {
    constexpr float s = kBackOvershoot;
    return (s + 1.0f) * Cube(t) - s * t * t;
}
// u runs from -1 to 0, which mirrors InBack: t = 0.5 gives about 1.088.
float OutBack(float t) {
    constexpr float s = kBackOvershoot;
    const float u = t - 1.0f;
    return 1.0f + (s + 1.0f) * Cube(u) + s * u * u;
}
float InOutBack(float t) {
    // The overshoot grows so that each half swings as far as a whole back curve would.
    constexpr float s = kBackOvershoot * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((s + 1.0f) * u - s);
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// Each later branch moves t to the middle of its arc and adds the arc's lowest height. The second
// arc spans 1/d to 2/d, so t is at most 0.5/d from its middle and k * t * t is 0.25 there; with
// 0.75 added it meets 1 at both ends.
float OutBounce(float t) {
    constexpr float k = kBounceScale, d = kBounceSpan;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
    if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
    return 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
}

// The ends are returned directly because the decaying factor never reaches zero: at t = 0 the
// formula would give about -0.0005.
float InElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticStep);
}
float OutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticStep) + 1.0f;
}
// At t = 0.5 the sine is -1 and both powers are 1, so either half gives 0.5 and the curve has no
// jump.
float InOutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float wave = std::sin((20.0f * t - 11.125f) * kElasticStepInOut);
    if (t < 0.5f) return -0.5f * std::exp2(20.0f * t - 10.0f) * wave;
    return 0.5f * std::exp2(-20.0f * t + 10.0f) * wave + 1.0f;
}

// The first test is written as a negation so that a NaN also gives 0.
float Evaluate(Ease ease, float t) {
    // Exact ends, so a finished tween lands on its end value and not a rounding error beside it.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return OutSine(t);
        case Ease::InOutSine: return InOutSine(t);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return OutQuad(t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return OutCubic(t);
        case Ease::InOutCubic: return InOutCubic(t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return OutBack(t);
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOutBounce(t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
    }
    // Reached only when ease holds a value outside the enum, for example one cast from an integer;
    // progress is then linear.
    return t;
}

}  // namespace engine::Easing
