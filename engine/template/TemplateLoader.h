#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateParser.h"

namespace engine {

// Templates by resource path ("Prefab/UI/HeadUp" reads "Prefab/UI/HeadUp.json" from the
// asset source). Each template is read and checked once and its description kept, so later
// copies cost only the building.
class TemplateLoader {
public:
    TemplateLoader(const ComponentRegistry& registry, const AssetSource* assets)
        : registry_(registry), assets_(assets) {}

    void SetAssets(const AssetSource* assets) { assets_ = assets; }

    // The checked description, from the cache after the first success. Failures are not
    // kept, so a template fixed in a later bundle loads.
    TemplateResult<TemplatePtr> Load(std::string_view path);
    // A new copy of the template's tree under parent (or as a root), awake when returned.
    TemplateResult<GameObject*> Instantiate(Engine& engine, std::string_view path, GameObject* parent = nullptr);

    // The asset a resource path reads: ".json" is added unless given.
    static std::string AssetPathOf(std::string_view path);

    // How many times a template text was parsed (each success is parsed once).
    int parseCount() const { return parseCount_; }
    void ClearCache() { cache_.clear(); }

private:
    const ComponentRegistry& registry_;
    const AssetSource* assets_;
    std::unordered_map<std::string, TemplatePtr> cache_;
    std::vector<std::string> loading_;  // the chain of nested templates being read
    int parseCount_ = 0;
};

}  // namespace engine
