#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zuli {

class EnemyObj;

// Scrolls an in-play obstacle, missile or goal toward the player at the course speed.
class EnemyMove : public engine::Component {
public:
    engine::Vector3 MovePos{-1, 0, 0};
    EnemyObj* EnemyObject = nullptr;
    bool Euler = true;
    float fZ = -90;

    void Update() override;
    // Only an in-play actor touching an available player counts.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Swing(float dt);
};

}  // namespace zuli
