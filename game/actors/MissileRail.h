#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/actors/BaseObj.h"

namespace engine {
class Transform;
}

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
// for the first 2 s; then the launch position goes back to the owner.
class MissileRail : public engine::Component {
public:
    float flashBeforTime = 3;
    float flashAfterTime = 2;
    BaseObj::ObjEnemyType MissileType = BaseObj::ObjEnemyType::MissileFix;
    int TriggerIdx = 0;
    IActorCourse* Course = nullptr;

    void SetMissileFix(engine::Transform* target, engine::Vector3 pos, int triggerIdx, IMissileRailOwner* cb);
    void SetMissileAuto(engine::Transform* target, int triggerIdx, IMissileRailOwner* cb);
    void Update() override;
    // Cancels the pending hand-over.
    void Stop() { cbDelete = nullptr; }

private:
    void SetData();

    engine::Transform* TargetObj = nullptr;
    IMissileRailOwner* cbDelete = nullptr;
    float beforeLeft_ = 0, afterLeft_ = 0;
};

}  // namespace zuli
