#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}

namespace zuli {

class PlayerRunLinks;

// The particle effects that ride on the character: the bubble trail and the revive burst.
class PlayerEffect : public engine::Component {
public:
    engine::GameObject* BodyObj = nullptr;
    engine::GameObject* BubbleObj = nullptr;
    engine::GameObject* HitObj = nullptr;
    engine::GameObject* ReviveObj = nullptr;
    engine::ParticleSystem* ReviveObjParticle = nullptr;

    // Effects come from the run's object pool; without one the character swims without them.
    void LoadEffect(engine::Transform& parent, PlayerRunLinks* links);
    void StopEffect();
    void ShowEffect();
    void Release();

private:
    engine::GameObject* Take(PlayerRunLinks& links, const char* path, engine::Transform& parent, float x, float y);
    // Where the effects came from, and go back to.
    PlayerRunLinks* links_ = nullptr;
};

}  // namespace zuli
