#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "game/actors/BaseObj.h"

namespace engine {
class Collider2D;
}

namespace zuli {

class EnemyEffect;

// An item of the course or of a trigger (types 50 to 90).
class ItemObj : public BaseObj {
public:
    static constexpr int32_t kIdle = 0;      // scrolling with the course
    static constexpr int32_t kMove = 1;      // bobbing in from the right (sent by a trigger)
    static constexpr int32_t kReleased = 2;  // free for reuse

    int32_t MoveState = kReleased;
    zuli::EnemyEffect* EnemyEffect = nullptr;
    int32_t ItemIdx = 0;
    int32_t Flag = 0;  // 1: sent by a trigger
    float fDefaultY = 0, fSinTime = 0;

    // A trigger's item (_Flag 1) starts at the right edge at _Pos.y - _Pos.z and bobs in.
    void LoadItemActor(int _Idx, engine::Vector3 _Pos, float _Size, int _Flag, std::string_view lookPath = {});
    bool IsAvailableMove() const { return MoveState != kReleased; }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Release() override;
};

}  // namespace zuli
