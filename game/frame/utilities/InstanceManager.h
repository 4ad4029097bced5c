#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/frame/bundles/IgnoreCase.h"
#include "game/frame/utilities/MonoSingleton.h"

namespace zuli {

class InstanceManager;

// Marks an object as a copy made by the pool, so Return finds the pooled copies inside a tree.
class InstanceManagerManaged : public engine::Component {
public:
    InstanceManagerManaged() = default;
    // A copy of a copy is a new copy; the pool marks it when it makes one.
    InstanceManagerManaged(const InstanceManagerManaged& other) : engine::Component(other) {}
    ~InstanceManagerManaged() override { Forget(); }
    void OnDestroy() override { Forget(); }

private:
    friend class InstanceManager;
    void Forget();
    engine::GameObject* source = nullptr;
    bool handedOut = false;  // out of the inactive container, in use
};

// The one pool of copies of templates: screens, popups, actors, labels, effects. A copy is
// handed out by leaving the inactive container and given back by entering it again, so it is
// made once and reused for the life of the program.
class InstanceManager : public MonoSingletonDontDestroyed<InstanceManager> {
public:
    // Finds the template object at a path, or null. The app plugs in the template loader and
    // the asset bundles; both keep their templates alive for the program's life.
    using TemplateLoader = std::function<engine::GameObject*(std::string_view path)>;
    using AsyncTemplateLoader =
        std::function<void(std::string_view path, std::function<void(engine::GameObject*)> done)>;

    void SetResourceLoader(TemplateLoader loader) { resourceLoader_ = std::move(loader); }
    void SetAssetBundleLoader(TemplateLoader loader, AsyncTemplateLoader asyncLoader = {}) {
        bundleLoader_ = std::move(loader);
        asyncBundleLoader_ = std::move(asyncLoader);
    }

    engine::GameObject* GetFromResources(std::string_view path);
    // The template itself (not a copy), or null: for reading what its copies will be.
    engine::GameObject* TemplateFromResources(std::string_view path) { return TemplateFor("*", path, resourceLoader_); }
    engine::GameObject* GetFromAssetBundle(std::string_view path);
    // Loads without blocking, then calls callback with a copy, or with null.
    engine::Routine GetFromAssetBundleAsync(std::string path, std::function<void(engine::GameObject*)> callback);
    engine::GameObject& GetFromSource(engine::GameObject& source);
    void PreloadFromResources(std::string_view path);
    // Makes copies of the template at path until it has count of them (free or handed out), so
    // a run that needs that many at once never makes one mid-run.
    void ReserveFromResources(std::string_view path, size_t count);
    // Copies of the template at path, free or handed out; 0 for a template never used.
    size_t CopyCount(std::string_view path);
    // Gives back the copy and every pooled copy inside it; anything not handed out stays.
    void Return(engine::GameObject* copy);
    // Destroys every free copy.
    void Cleanup();

    bool IsHandedOut(const engine::GameObject& copy) const { return IsOut(copy); }
    engine::GameObject& container() const { return *deactivatedObjectContainer; }

    void Awake() override;
    void OnDestroy() override;

private:
    friend class InstanceManagerManaged;

    engine::GameObject* TemplateFor(std::string_view prefix, std::string_view path, const TemplateLoader& loader);
    static bool IsOut(const engine::GameObject& copy);
    engine::GameObject* FreeOrNewCopy(engine::GameObject& source);
    void HandOut(engine::GameObject& copy);
    void Park(engine::GameObject& copy);
    void OnCopyDestroyed(InstanceManagerManaged& marker);
    void OnSceneUnloading();

    std::unordered_map<std::string, engine::GameObject*, IgnoreCaseHash, IgnoreCaseEqual> sourceLists;
    std::unordered_map<engine::GameObject*, std::vector<engine::GameObject*>> objectLists;
    engine::GameObject* deactivatedObjectContainer = nullptr;
    std::vector<InstanceManagerManaged*> scratch_;
    std::string key_;
    TemplateLoader resourceLoader_;
    TemplateLoader bundleLoader_;
    AsyncTemplateLoader asyncBundleLoader_;
    int sceneListener_ = 0;
};

}  // namespace zuli
