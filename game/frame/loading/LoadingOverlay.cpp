/*
 * Creates the objects behind the loading overlays, from a pooled template or from scratch, and
 * finds them a place that outlasts the current screen. The full-screen image helper fills in for
 * parts a template lacks.
 */
#include "game/frame/loading/LoadingOverlay.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/widgets/UIMainRoot.h"

namespace zuli {

engine::GameObject& MakeLoadingOverlayObject(std::string_view templatePath, std::string_view name) {
    engine::GameObject* object = InstanceManager::Instance().GetFromResources(templatePath);
    engine::Engine& e = *engine::Engine::Current();
    if (!object) {
        e.log().Warning("loading overlay without its template: ", templatePath);
        object = &e.CreateGameObject(std::string(name));
        object->AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
    }
    if (UIMainRoot* root = UIMainRoot::Instance()) {
        root->SetChild(UIRootType::Top, *object);
    } else {
        // With no interface root to hold it, the object is kept across scene loads by itself.
        e.DontDestroyOnLoad(*object);
    }
    return *object;
}

engine::GameObject& MakeFullScreenImage(engine::GameObject& parent, std::string_view name) {
    engine::GameObject& g = parent.engine().CreateGameObject(std::string(name), &parent);
    auto& rect = g.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    // With anchors stretched to the parent's corners, a zero size delta makes the image exactly as
    // large as the parent.
    rect.SetSizeDelta({0, 0});
    g.AddComponent<engine::Image>();
    return g;
}

}  // namespace zuli
