/*
 * Hangs borrowed effect objects on an actor's look, and gives it a trigger capsule and a bone to
 * follow. On finds or makes the component on the look's EffectPos child; the load methods then
 * fill the slots through Take and pick the collider and bone. HitPlayEffect plays the particles
 * cached by the last load, and Release gives the borrowed objects back.
 */
#include "game/actors/EnemyEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/utilities/InstanceManager.h"

namespace zuli {

// A look that has been through here before keeps its child and component, so repeated loads reuse
// them instead of adding more.
EnemyEffect& EnemyEffect::On(engine::GameObject& look, const BaseObj::LookSource* looks) {
    engine::Transform* at = look.transform().Find("EffectPos");
    engine::GameObject& object = at ? at->gameObject() : look.engine().CreateGameObject("EffectPos", &look);
    EnemyEffect* effect = object.GetComponent<EnemyEffect>();
    if (!effect) effect = &object.AddComponent<EnemyEffect>();
    // Only the pointer is kept, so the source must outlive its use by this component.
    effect->Looks = looks;
    return *effect;
}

void EnemyEffect::GiveBack(engine::GameObject*& slot) {
    if (!slot) return;
    engine::GameObject* object = slot;
    // Cleared through the reference first, so the owner's field does not point at an object
    // already given back.
    slot = nullptr;
    if (InstanceManager::IsInstanceExists() && InstanceManager::Instance().IsHandedOut(*object))
        InstanceManager::Instance().Return(object);
    else
        object->engine().Destroy(*object);
}

engine::GameObject* EnemyEffect::Take(engine::GameObject*& slot, const char* path, engine::Transform& parent,
                                      engine::Vector2 local, float scale) {
    // The old object goes back before a new one is asked for, so a slot holds at most one; if the
    // source yields nothing, the slot stays null.
    GiveBack(slot);
    if (!Looks || !*Looks) return nullptr;
    slot = (*Looks)(path);
    if (!slot) return nullptr;
    engine::Transform& t = slot->transform();
    t.SetParent(&parent, false);
    t.SetLocalPosition({local.x, local.y, 0});
    t.SetLocalScale({scale, scale, 1});
    slot->SetActive(true);
    return slot;
}

void EnemyEffect::TakeCollider(engine::GameObject* look, const Shape& shape) {
    Collider = look ? look->GetComponent<engine::CapsuleCollider2D>() : nullptr;
    // The shape is only a fallback: a capsule found on the look keeps its own size, offset and
    // direction.
    if (!Collider) {
        Collider = gameObject().GetComponent<engine::CapsuleCollider2D>();
        if (!Collider) Collider = &gameObject().AddComponent<engine::CapsuleCollider2D>();
        Collider->SetDirection(shape.vertical ? engine::CapsuleDirection2D::Vertical
                                              : engine::CapsuleDirection2D::Horizontal);
        Collider->SetSize(shape.size);
        Collider->SetOffset(shape.offset);
    }
    // Needed on reuse too, as OffObstacleCollider may have switched this collider off.
    Collider->SetEnabled(true);
    Collider->SetIsTrigger(true);
}

void EnemyEffect::Follow(engine::GameObject* look, const char* bone) {
    // Without a look or a matching bone this is null, and LateUpdate then leaves the object where
    // it is.
    BoneFollowr = look ? look->transform().Find(bone) : nullptr;
}

void EnemyEffect::LoadMissileEffect(engine::Transform& _ParentTransform, engine::GameObject* _skeletonRenderer,
                                    int32_t _Type) {
    if (_Type == kHurdleType) {
        Take(BodyObj, "Prefab/Effect/enemy_body", _ParentTransform, {0, 0}, 0.5f);
        Take(BubbleEffect, "Prefab/Effect/enemy_bubble01", _ParentTransform, {0, -2.62f}, 0.5f);
        Take(HitObj, "Prefab/Effect/hit01", _ParentTransform, {0, 2.2f}, 0.5f);
        Follow(_skeletonRenderer, "light");
        TakeCollider(_skeletonRenderer, {true, {1.82f, 2.12f}, {0, -0.6f}});
    } else {
        // This branch fills only HitObj; BodyObj and BubbleEffect keep what an earlier hurdle load
        // put there until Release.
        Take(HitObj, "Prefab/Effect/hit01", _ParentTransform, {-3.22f, 1.01f}, 1);
        Follow(_skeletonRenderer, "Obstacle_14_Body");
        TakeCollider(_skeletonRenderer, {false, {3.52f, 1.88f}, {-0.95f, 0}});
    }
    hitParticles_ = HitObj ? HitObj->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    // Keeps the hit effect quiet until HitPlayEffect starts it.
    if (hitParticles_) hitParticles_->Stop();
}

void EnemyEffect::LoadObstacleCollider(engine::Transform& /*_ParentTransform*/, engine::GameObject* _skeletonRenderer) {
    TakeCollider(_skeletonRenderer, {true, {3, 3}, {0, 0.96f}});
    Follow(_skeletonRenderer, "Obstacle_13_Body");
}

void EnemyEffect::OffObstacleCollider() {
    if (Collider) Collider->SetEnabled(false);
}

void EnemyEffect::LoadCoinEffect(engine::Transform& _ParentTransform) {
    Take(HitObj, "Prefab/Effect/Coin_S", _ParentTransform, {0, 2.2f}, 0.5f);
    hitParticles_ = HitObj ? HitObj->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (hitParticles_) hitParticles_->Stop();
}

void EnemyEffect::AddBubbleEffect(engine::Transform& _ParentTransform, float fSize) {
    Take(Bubble, "Prefab/Effect/Bubble", _ParentTransform, {0, 0}, fSize);
}

void EnemyEffect::HitPlayEffect() {
    // The bubble is only hidden here; it stays in its slot until Release gives it back.
    if (Bubble) Bubble->SetActive(false);
    if (hitParticles_) hitParticles_->Play();
}

void EnemyEffect::Release() {
    BoneFollowr = nullptr;
    // Points into HitObj, so it is dropped before that object goes back.
    hitParticles_ = nullptr;
    // The list holds the addresses of the slots, so GiveBack clears the members themselves and a
    // second Release does nothing.
    for (engine::GameObject** slot : {&BodyObj, &Bubble, &BubbleEffect, &HitObj}) GiveBack(*slot);
}

void EnemyEffect::LateUpdate() {
    if (BoneFollowr) transform().SetPosition(BoneFollowr->position());
}

}  // namespace zuli
