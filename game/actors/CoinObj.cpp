#include "game/actors/CoinObj.h"

#include "engine/core/Transform.h"
#include "game/actors/IActorCourse.h"

namespace zuli {

void CoinObj::LoadCoinActor(int _Idx, engine::Vector3 _Pos, float /*_Size*/, int _Pattern, int _Total) {
    m_ObjType = static_cast<ObjEnemyType>(_Idx);
    Pattern = _Pattern;
    Total = _Total;
    transform().SetPosition(_Pos);
    State = kInPlay;
}

void CoinObj::Update() {
    if (State != kInPlay || !Course || !Course->IsGamePlaying()) return;
    if (!ScrollLeft()) Release();
}

void CoinObj::Release() {
    State = kReleased;
    BaseObj::Release();
}

}  // namespace zuli
