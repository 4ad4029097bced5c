#include "game/actors/MissileRail.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/actors/IActorCourse.h"

namespace zuli {

void MissileRail::SetMissileFix(engine::Transform* target, engine::Vector3 pos, int triggerIdx,
                                IMissileRailOwner* cb) {
    TriggerIdx = triggerIdx;
    transform().SetPosition(pos);
    MissileType = BaseObj::ObjEnemyType::MissileFix;
    cbDelete = cb;
    TargetObj = target;
    SetData();
}

void MissileRail::SetMissileAuto(engine::Transform* target, int triggerIdx, IMissileRailOwner* cb) {
    TriggerIdx = triggerIdx;
    const float right = Course ? Course->WidthRight() : 0;
    const float y = target ? target->position().y + 0.8f : 0;
    transform().SetPosition({right, y, transform().position().z});
    MissileType = BaseObj::ObjEnemyType::MissileAuto;
    cbDelete = cb;
    TargetObj = target;
    SetData();
}

void MissileRail::SetData() {
    beforeLeft_ = flashBeforTime;
    afterLeft_ = flashAfterTime;
}

void MissileRail::Update() {
    if (!cbDelete) return;
    // A run that stops playing hands over at once; the owner then launches nothing.
    const bool playing = !Course || Course->IsGamePlaying();
    const float dt = engine().time().deltaTime();
    if (playing) {
        beforeLeft_ -= dt;
        afterLeft_ -= dt;
        if (afterLeft_ > 0 && MissileType == BaseObj::ObjEnemyType::MissileAuto && TargetObj) {
            engine::Vector3 p = transform().position();
            p.y = TargetObj->position().y + 0.8f;
            transform().SetPosition(p);
        }
        if (beforeLeft_ > 0) return;
    }
    IMissileRailOwner* owner = cbDelete;
    cbDelete = nullptr;
    owner->SetMissileDeleteObj(*this, MissileType, transform().position(), TriggerIdx);
}

}  // namespace zuli
