#include "game/actors/BaseObj.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/IActorCourse.h"

namespace zuli {

void BaseObj::Release() {
    StopAllRoutines();
    gameObject().SetActive(false);
}

bool BaseObj::ScrollLeft(float rate) {
    engine::Transform& t = transform();
    engine::Vector3 p = t.position();
    if (p.x < Course->WidthLeft() - 2) return false;
    p.x -= Course->GetMoveObject() * rate * engine().time().deltaTime();
    t.SetPosition(p);
    return true;
}

}  // namespace zuli
