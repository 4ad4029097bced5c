#pragma once

#include <string>

namespace engine {

// What an Animator shows its sprite frames on. A sprite component implements it next to
// Component; the Animator finds it on its object or below, or takes a setter instead.
class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;
    // A sprite by resource path; the text lives as long as the controller.
    virtual void SetAnimationSprite(const std::string& spritePath) = 0;
};

}  // namespace engine
