#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

// A value over time through keys, straight or eased (flat at each key, for bobbing and
// squashing that settle softly). Before the first key and after the last, the end values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys, bool smooth) : keys_(std::move(keys)), smooth_(smooth) {}

    float Evaluate(float time) const;
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;  // times ascending
    bool smooth_ = false;
};

}  // namespace engine
