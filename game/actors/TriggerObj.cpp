#include "game/actors/TriggerObj.h"

#include "engine/core/Transform.h"
#include "game/actors/IActorCourse.h"

namespace zuli {

void TriggerObj::LoadTriggerActor(int _Idx, engine::Vector3 _Pos, float /*_Size*/, engine::Vector2 _TriggerPos) {
    m_ObjType = static_cast<ObjEnemyType>(_Idx);
    Idx = _Idx;
    // One line look per kind of trigger: missiles, items, companions.
    const int kind = _Idx >= 91 && _Idx <= 93 ? _Idx : 91;
    SetLook(kind == 91 ? "Prefab/Trigger/Trigger_Missile"
                       : kind == 92 ? "Prefab/Trigger/Trigger_Item" : "Prefab/Trigger/Trigger_Friend");
    Bottom = _TriggerPos.x;
    Height = _TriggerPos.y;
    transform().SetPosition(_Pos);
    State = kInPlay;
}

void TriggerObj::Update() {
    if (State != kInPlay || !Course || !Course->IsGamePlaying()) return;
    if (!ScrollLeft()) Release();
}

void TriggerObj::Release() {
    State = kReleased;
    BaseObj::Release();
}

}  // namespace zuli
