#include "engine/anim/AnimationCurve.h"

#include <cstddef>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Curves hold a handful of keys, so a straight search is the quick one.
    std::size_t i = 1;
    while (keys_[i].time < time) ++i;
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i];
    const float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1;
    if (smooth_) t = t * t * (3 - 2 * t);
    return a.value + (b.value - a.value) * t;
}

}  // namespace engine
