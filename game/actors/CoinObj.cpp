#include "game/actors/CoinObj.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/actors/IActorCourse.h"

namespace zuli {

void CoinObj::LoadCoinActor(int _Idx, engine::Vector3 _Pos, float /*_Size*/, int _Pattern, int _Total,
                            std::string_view lookPath) {
    if (!lookPath.empty()) SetLook(lookPath);
    m_ObjType = static_cast<ObjEnemyType>(_Idx);
    Pattern = _Pattern;
    Total = _Total;
    transform().SetPosition(_Pos);
    State = kInPlay;
}

void CoinObj::MagnetMove(engine::Vector3 PlayerPos) {
    if (!Course) return;
    engine::Vector3 p = transform().position();
    const float dx = PlayerPos.x - p.x, dy = PlayerPos.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    // Never past the target, so a fast pull does not overshoot.
    const float step = std::min(len, Course->GetMoveObject() * 2 * engine().time().deltaTime());
    p.x += dx / len * step;
    p.y += dy / len * step;
    transform().SetPosition(p);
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
