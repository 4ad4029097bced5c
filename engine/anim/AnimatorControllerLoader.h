#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"
#include "engine/core/AssetSource.h"

namespace engine {

// Controllers by resource path ("Anim/Hero" reads "Anim/Hero.json"), each read and checked
// once and shared by every Animator that plays it. Failures are not kept.
class AnimatorControllerLoader {
public:
    explicit AnimatorControllerLoader(const AssetSource* assets) : assets_(assets) {}
    void SetAssets(const AssetSource* assets) { assets_ = assets; }

    TemplateResult<AnimatorControllerPtr> Load(std::string_view path);
    int parseCount() const { return parseCount_; }

private:
    const AssetSource* assets_;
    std::unordered_map<std::string, AnimatorControllerPtr> cache_;
    int parseCount_ = 0;
};

}  // namespace engine
