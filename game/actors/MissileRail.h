#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/actors/BaseObj.h"

namespace engine {
class GameObject;
class Material;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace zuli {

class MissileRail;

// Who takes the missile when a rail's warning is over (the spawn director).
class IMissileRailOwner {
public:
    virtual ~IMissileRailOwner() = default;
    virtual void SetMissileDeleteObj(MissileRail& rail, BaseObj::ObjEnemyType type, engine::Vector3 position,
                                     int triggerIdx) = 0;
};

// The warning before a missile: 3 s at its height, an aimed one following the target's height
// for the first 2 s; then the launch position goes back to the owner. While the target may
// still move the marker blinks and marker and line are yellow; the last second they hold red.
class MissileRail : public engine::Component {
public:
    MissileRail() = default;
    MissileRail(const MissileRail& other);

    float flashBeforTime = 3;
    float flashAfterTime = 2;
    float flashTime = 0.05f;
    engine::Color flashBeforColor{1, 0.92f, 0.016f, 1};
    engine::Color flashAfterColor{1, 0, 0, 1};
    // Found by name ("FlashObj", "LineObj") below the rail when not set.
    engine::GameObject* FlashObj = nullptr;
    engine::GameObject* LineObj = nullptr;
    engine::SpriteRenderer* SpriteRender = nullptr;
    engine::SpriteRenderer* LineSpriteRender = nullptr;
    bool FlashShow = false;
    BaseObj::ObjEnemyType MissileType = BaseObj::ObjEnemyType::MissileFix;
    int TriggerIdx = 0;
    IActorCourse* Course = nullptr;

    void SetMissileFix(engine::Transform* target, engine::Vector3 pos, int triggerIdx, IMissileRailOwner* cb);
    void SetMissileAuto(engine::Transform* target, int triggerIdx, IMissileRailOwner* cb);
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
    // Cancels the pending hand-over.
    void Stop() { cbDelete = nullptr; }

private:
    void SetData();
    void FindParts();
    void SetColor(engine::Color color);
    void EndBlink();
    void InitSize();

    engine::Transform* TargetObj = nullptr;
    IMissileRailOwner* cbDelete = nullptr;
    float beforeLeft_ = 0, afterLeft_ = 0, blinkTimer_ = 0;
    bool blinking_ = false;
    engine::Material* flashMaterial_ = nullptr;
    engine::Material* lineMaterial_ = nullptr;
};

}  // namespace zuli
