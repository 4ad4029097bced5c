/*
 * Builds a template on the first request for its path and returns that same object for later ones.
 */
#include "game/frame/resources/ResourceTemplates.h"

#include "engine/core/Engine.h"
#include "engine/template/TemplateLoader.h"

namespace zuli {

ResourceTemplates::ResourceTemplates(engine::Engine& engine, engine::TemplateLoader& loader)
    : engine_(engine), loader_(loader) {}

engine::GameObject* ResourceTemplates::Load(std::string_view path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    // The holder must be inactive before anything is built under it.
    if (!holder_) {
        holder_ = &engine_.CreateGameObject("Resource Templates");
        holder_->SetActive(false);
        engine_.DontDestroyOnLoad(*holder_);
    }
    auto built = loader_.Instantiate(engine_, path, holder_);
    if (!built) {
        // A failure is not stored, so the next request for the path tries again.
        lastError_ = built.error();
        engine_.log().Error(lastError_);
        return nullptr;
    }
    loaded_.emplace(std::string(path), built.value());
    return built.value();
}

}  // namespace zuli
