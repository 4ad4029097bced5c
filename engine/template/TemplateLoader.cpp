/*
 * Loads templates by path and builds copies of them. Load tries the cache, then reads and parses
 * the asset, and the parser calls Load again for nested templates. Instantiate passes the
 * description on to BuildTemplate, or returns the load error unchanged.
 */
#include "engine/template/TemplateLoader.h"

#include <algorithm>

#include "engine/template/TemplateBuilder.h"

namespace engine {

std::string TemplateLoader::AssetPathOf(std::string_view path) {
    std::string asset(path);
    if (!asset.ends_with(".json")) asset += ".json";
    return asset;
}

TemplateResult<TemplatePtr> TemplateLoader::Load(std::string_view path) {
    // "Prefab/A" and "Prefab/A.json" are one template.
    if (path.ends_with(".json")) path.remove_suffix(5);
    const std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) return TemplateResult<TemplatePtr>::Ok(it->second);
    // If A nests B and B nests A, the chain holds A and B when A is asked for again, and this ends
    // the recursion. The cache cannot answer first, as a template enters it only after its parse.
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end())
        return TemplateResult<TemplatePtr>::Fail(key + ": contains itself");
    if (!assets_) return TemplateResult<TemplatePtr>::Fail(key + ": no asset source to read templates from");
    const auto bytes = assets_->Read(AssetPathOf(path));
    if (!bytes) return TemplateResult<TemplatePtr>::Fail(key + ": not found");

    loading_.push_back(key);
    // Counts failed parses too.
    ++parseCount_;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto result = ParseTemplate(key, text, registry_, [this](std::string_view nested) { return Load(nested); });
    loading_.pop_back();
    if (result) cache_.emplace(key, result.value());
    return result;
}

TemplateResult<GameObject*> TemplateLoader::Instantiate(Engine& engine, std::string_view path, GameObject* parent) {
    auto description = Load(path);
    if (!description) return TemplateResult<GameObject*>::Fail(description.error());
    return BuildTemplate(engine, *description.value(), parent);
}

}  // namespace engine
