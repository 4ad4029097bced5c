/*
 * Returns the cached controller for a path, or reads and parses its JSON asset and caches the
 * result.
 */
#include "engine/anim/AnimatorControllerLoader.h"

namespace engine {

TemplateResult<AnimatorControllerPtr> AnimatorControllerLoader::Load(std::string_view path) {
    // "Anim/Zuli" and "Anim/Zuli.json" thus share one cache entry.
    if (path.ends_with(".json")) path.remove_suffix(5);
    const std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) return TemplateResult<AnimatorControllerPtr>::Ok(it->second);
    if (!assets_) return TemplateResult<AnimatorControllerPtr>::Fail(key + ": no asset source to read controllers from");
    const auto bytes = assets_->Read(key + ".json");
    if (!bytes) return TemplateResult<AnimatorControllerPtr>::Fail(key + ": not found");
    // Counts failed parses too, but not cache hits or missing assets.
    ++parseCount_;
    auto result = ParseAnimatorController(
        key, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (result) cache_.emplace(key, result.value());
    return result;
}

}  // namespace engine
