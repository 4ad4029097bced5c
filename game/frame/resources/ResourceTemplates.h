#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "game/frame/bundles/IgnoreCase.h"

namespace engine {
class Engine;
class GameObject;
class TemplateLoader;
}  // namespace engine

namespace zuli {

// Templates by resource path as objects that the pools copy ("Prefab/UI/HeadUp"). Each is built
// once and kept asleep under an inactive holder that survives scene loads, so copying one costs
// only the copy and its components wake in the copy, never in the template.
class ResourceTemplates {
public:
    ResourceTemplates(engine::Engine& engine, engine::TemplateLoader& loader);

    // The template object, or null with the loader's error logged.
    engine::GameObject* Load(std::string_view path);
    const std::string& lastError() const { return lastError_; }

private:
    engine::Engine& engine_;
    engine::TemplateLoader& loader_;
    engine::GameObject* holder_ = nullptr;
    std::unordered_map<std::string, engine::GameObject*, IgnoreCaseHash, IgnoreCaseEqual> loaded_;
    std::string lastError_;
};

}  // namespace zuli
