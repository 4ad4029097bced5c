#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zuli {

class BossObj;

// Moves the boss left: fast until its attack, a little slower after it.
class BossMove : public engine::Component {
public:
    BossMove() = default;
    BossMove(const BossMove& other) : engine::Component(other), MovePos(other.MovePos), MoveSpeed(other.MoveSpeed) {}

    engine::Vector3 MovePos{-1, 0, 0};
    BossObj* Boss = nullptr;
    float MoveSpeed = 6;
    bool isAnimation = false;  // the attack has happened

    void Update() override;
};

}  // namespace zuli
