#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/frame/utilities/MonoSingleton.h"

namespace zuli {

// Idle interface objects by the resource path they were made from, parked off screen under the
// pool until asked for again.
class UIPool : public MonoSingletonDontDestroyed<UIPool> {
public:
    // Finds the template at a resource path, or null; the app plugs in the template loader.
    using TemplateLoader = std::function<engine::GameObject*(std::string_view path)>;
    void SetResourceLoader(TemplateLoader loader) { loader_ = std::move(loader); }

    // An idle object of path, or a new copy of its template; attached under parent with a reset
    // pose and made active. Null when there is no such template.
    engine::GameObject* GetPooledObject(const std::string& path, engine::GameObject* parent);
    void Return(const std::string& path, engine::GameObject* object, bool bDestroy);

    void Awake() override;

private:
    bool IsParked(const engine::GameObject& object) const;

    std::unordered_map<std::string, std::deque<engine::GameObject*>> m_pool;
    TemplateLoader loader_;
};

}  // namespace zuli
