#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/actors/BaseObj.h"

namespace engine {
class CapsuleCollider2D;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace zuli {

// The particle effects riding on an obstacle, missile, coin or item, and for some looks the
// contact shape. It lives on the look's "EffectPos" child; every effect object comes from the
// object pool and goes back there on Release.
class EnemyEffect : public engine::Component {
public:
    // Missile looks, as EnemyObj::MissileType numbers them.
    static constexpr int32_t kHurdleType = 1;

    EnemyEffect() = default;
    // A copied look starts without effects; the next load takes its own.
    EnemyEffect(const EnemyEffect& other) : engine::Component(other) {}

    engine::GameObject* BodyObj = nullptr;
    engine::GameObject* BubbleEffect = nullptr;
    engine::GameObject* HitObj = nullptr;
    engine::GameObject* Bubble = nullptr;
    // Our looks have no skeleton: the effect object follows the look's child named after the
    // bone, when the look has one.
    engine::Transform* BoneFollowr = nullptr;
    engine::CapsuleCollider2D* Collider = nullptr;
    const BaseObj::LookSource* Looks = nullptr;

    // The look's "EffectPos" child with its effect, made on the look's first use.
    static EnemyEffect& On(engine::GameObject& look, const BaseObj::LookSource* looks);

    // _skeletonRenderer: the look, whose named child stands in for the bone.
    void LoadMissileEffect(engine::Transform& _ParentTransform, engine::GameObject* _skeletonRenderer, int32_t _Type);
    void LoadObstacleCollider(engine::Transform& _ParentTransform, engine::GameObject* _skeletonRenderer);
    void OffObstacleCollider();
    void LoadCoinEffect(engine::Transform& _ParentTransform);
    void AddBubbleEffect(engine::Transform& _ParentTransform, float fSize);
    void HitPlayEffect();
    void Release();

    void LateUpdate() override;

private:
    struct Shape {
        bool vertical;
        engine::Vector2 size, offset;
    };
    // Puts a pooled copy of path under parent; the slot's old copy goes back first.
    engine::GameObject* Take(engine::GameObject*& slot, const char* path, engine::Transform& parent,
                             engine::Vector2 local, float scale);
    // The look's own capsule when it has one (it already fits the picture); otherwise one on
    // this object shaped as given.
    void TakeCollider(engine::GameObject* look, const Shape& shape);
    void Follow(engine::GameObject* look, const char* bone);
    static void GiveBack(engine::GameObject*& slot);

    engine::ParticleSystem* hitParticles_ = nullptr;
};

}  // namespace zuli
