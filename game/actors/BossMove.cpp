#include "game/actors/BossMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/actors/BossObj.h"

namespace zuli {

// Runs whether or not the run is playing: the tutorial holds the run while the boss acts.
void BossMove::Update() {
    BossObj* boss = Boss;
    if (!boss || boss->State == BossObj::BossState::Attack || boss->State == BossObj::BossState::End) return;
    engine::Transform& t = transform();
    engine::Vector3 p = t.position();
    const float dt = engine().time().deltaTime();
    if (!isAnimation) {
        if (p.x < boss->BossAnimPos.x) {
            isAnimation = true;
            boss->SetState(BossObj::BossState::Attack);
            return;
        }
        p = p + MovePos * (dt * MoveSpeed * 7);
    } else {
        if (p.x <= boss->BossEndPos.x) {
            boss->RunDestroy();
            return;
        }
        p = p + MovePos * (dt * MoveSpeed * 5);
    }
    t.SetPosition(p);
}

}  // namespace zuli
