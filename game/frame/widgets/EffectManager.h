#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/frame/utilities/Singleton.h"

namespace engine {
class GameObject;
}

namespace zuli {

// Rides on every effect copy and gives it back to the pool once it has run its length.
class EffectManagerManaged : public engine::Component {
public:
    EffectManagerManaged() = default;
    EffectManagerManaged(const EffectManagerManaged& other)
        : engine::Component(other), ForcedLength(other.ForcedLength), IsLoop(other.IsLoop) {}

    static constexpr float kDefaultLength = 10;

    float ForcedLength = -1;  // above 0: the length, set on the template
    bool IsLoop = false;      // never given back by time
    std::optional<float> length;
    double startTime = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void WorkOutLength();
};

// Plays one-shot effects through the object pool.
class EffectManager : public Singleton<EffectManager> {
public:
    engine::GameObject* PlayEffect(const std::string& filename, engine::GameObject* parentNode);
    engine::GameObject* PlayEffect(const std::string& filename, engine::Vector3 position);
    engine::GameObject* GetFromResources(const std::string& path);
    engine::GameObject* GetFromSource(engine::GameObject& source);
    void GetFromAssetBundleCallback(const std::string& path, std::function<void(engine::GameObject*)> callback);
    void Return(engine::GameObject* effect);

private:
    static engine::GameObject* Arm(engine::GameObject* copy);
};

}  // namespace zuli
