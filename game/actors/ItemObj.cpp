#include "game/actors/ItemObj.h"

#include "engine/core/Transform.h"
#include "game/actors/IActorCourse.h"

namespace zuli {

void ItemObj::LoadItemActor(int _Idx, engine::Vector3 _Pos, float /*_Size*/, int _Flag, std::string_view lookPath) {
    if (!lookPath.empty()) SetLook(lookPath);
    m_ObjType = static_cast<ObjEnemyType>(_Idx);
    Flag = _Flag;
    transform().SetPosition(_Pos);
    MoveState = kMoving;
}

void ItemObj::Update() {
    if (MoveState != kMoving || !Course || !Course->IsGamePlaying()) return;
    if (!ScrollLeft()) Release();
}

void ItemObj::Release() {
    MoveState = kReleased;
    BaseObj::Release();
}

}  // namespace zuli
