#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AssetSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JobQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Logger.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

class TweenManager;
class PhysicsWorld;
class PlayerPrefs;
class RenderSystem;
class AudioDevice;
class InputSystem;

struct EngineConfig {
    uint64_t seed = 1;
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 5;
    // Empty: the device's own (XDG on desktop). Tests and tools point it at a folder of theirs.
    std::filesystem::path userDataFolder;
    // The program's names, which the engine keeps none of: its folder under the device's data
    // home and the title of its window.
    std::string dataFolderName = "game";
    std::string windowTitle = "Game";
};

// The one engine context: owns every object, the clock, routines, tweens, physics, the job
// queue and the game's seeded generator, and runs the frame. Game code reaches it through its
// objects (component.engine()) or, for single-instance managers, through Current().
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The most recently created engine that is still alive.
    static Engine* Current();

    const EngineConfig& config() const { return config_; }

    // One frame of frameTime seconds: jobs, fixed steps (physics, contacts, FixedUpdate),
    // Start, Update, routines, tweens, LateUpdate, drawing, end-of-frame routines.
    void Step(float frameTime);
    // Called between LateUpdate and the end-of-frame routines.
    void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // A copy of the tree under original; Awake and OnEnable run once the whole copy exists.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Runs build, which makes a new tree and returns its root; as with Instantiate, no
    // component of that tree wakes (Awake, OnEnable) until build has returned, so builders
    // such as templates can set every field first.
    GameObject& BuildTree(const std::function<GameObject&()>& build);
    // Applied at the end of the current walk, or at once outside of one.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    // Destroys every root object that does not survive scene loads and names the new scene.
    // Listeners hear of the unload first, while the old scene's objects still exist.
    void LoadScene(std::string name);
    using SceneUnloadingListener = std::function<void(const std::string& oldScene)>;
    int AddSceneUnloadingListener(SceneUnloadingListener listener);
    void RemoveSceneUnloadingListener(int id);
    const std::string& sceneName() const { return sceneName_; }

    // An active object by name, or by path from a root ("Root/Child").
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyRequested_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    RoutineRunner& routines() { return routines_; }
    TweenManager& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    Random& random() { return random_; }
    JobQueue& jobs() { return jobs_; }
    // Art, fonts, sounds and templates by resource path; the game plugs in its bundles.
    const AssetSource* assets() const { return assets_; }
    Logger& log() { return logger_; }
    Device& device() { return *device_; }
    // Replaces the device services (a phone's, or a test's); the engine owns it.
    void SetDevice(std::unique_ptr<Device> device);
    // Opened on first use in the user data folder; saved at most once a second while changed,
    // and when the engine ends.
    PlayerPrefs& prefs();
    void SetAssets(const AssetSource* assets) { assets_ = assets; }
    // The drawing side (renderer, camera, sprites, passes); null while nothing draws.
    RenderSystem* render() const { return render_; }
    void SetRender(RenderSystem* render) { render_ = render; }
    // Where sounds go and where input comes from; null until the program plugs them in.
    AudioDevice* audio() const { return audio_; }
    void SetAudio(AudioDevice* audio) { audio_ = audio; }
    InputSystem* input() const { return input_; }
    void SetInput(InputSystem* input) { input_ = input; }

    // True while a walk over components runs; changes made then are applied at its end.
    bool inWalk() const { return walkDepth_ > 0; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class PhysicsWorld;  // contact calls made outside a walk defer their changes too

    enum class OpKind : uint8_t { SetActive, SetEnabled, DestroyObject, DestroyComponent };
    struct Op {
        OpKind kind;
        GameObject* object;
        Component* component;
    };
    enum ListKind { kUpdateList = 0, kFixedList = 1, kLateList = 2 };

    class WalkScope {
    public:
        explicit WalkScope(Engine& e) : e_(e) { ++e_.walkDepth_; }
        ~WalkScope() {
            if (--e_.walkDepth_ == 0) e_.Flush();
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        Engine& e_;
    };

    void Queue(Op op);
    void Flush();
    void Apply(const Op& op);

    void RefreshHierarchy(GameObject& object, bool parentActive);
    void RefreshComponent(Component& component);
    void GoLive(Component& component);
    void GoDead(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ReleaseObject(GameObject& object);

    void Register(Component& component);
    void Unregister(Component& component);
    void Walk(ListKind list);
    void RunPendingStarts();
    void CompactLists();

    void OnParentChanged(GameObject& object, bool wasRoot);
    void OnComponentAttached(Component& component);
    GameObject& CloneTree(const GameObject& original, GameObject* parent, CloneMap& map);
    static void MarkAsleep(GameObject& root);

    static Engine* current_;
    Engine* previous_ = nullptr;

    EngineConfig config_;
    Logger logger_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<PlayerPrefs> prefs_;
    double prefsSavedAt_ = 0;
    Time time_;
    Screen screen_;
    Random random_;
    JobQueue jobs_;
    RoutineRunner routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::function<void()> draw_;
    const AssetSource* assets_ = nullptr;
    RenderSystem* render_ = nullptr;
    AudioDevice* audio_ = nullptr;
    InputSystem* input_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<Component*> lists_[3];
    bool listsDirty_ = false;
    std::vector<Component*> pendingStart_;
    std::vector<Op> ops_;
    std::vector<Op> applying_;
    std::string sceneName_;
    std::vector<std::pair<int, SceneUnloadingListener>> sceneUnloadingListeners_;
    int nextListenerId_ = 1;
    uint32_t nextObjectId_ = 1;
    int walkDepth_ = 0;
    int suspendActivation_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace engine
