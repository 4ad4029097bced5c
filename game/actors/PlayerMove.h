#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
class GameObject;
}

namespace zuli {

class FriendObj;
class PlayerObj;

// Hold to rise, let go to sink: changes the character body's vertical velocity each physics
// step and brings it to rest on the floor. The body's own gravity acts only at rest.
class PlayerMove : public engine::Component {
public:
    float PlayerJump = 6;
    float MoveUpSpeed = 0.45f;
    float MoveDownSpeed = 0.2f;
    float UpJump = 13;
    float MoveDownSpeedFactor = 0.01f;
    float VariableMoveDownSpeed = 0;

    void SetActor(PlayerObj* player);
    void InputMoveDown();
    void InputMoveUp();
    void SetVariableMoveDownSpeed(float mapSpeed) { VariableMoveDownSpeed = MoveDownSpeedFactor * mapSpeed; }

    float TotalMoveUpSpeed() const { return MoveUpSpeed + VariableMoveDownSpeed; }
    float TotalMoveDownSpeed() const { return MoveDownSpeed + VariableMoveDownSpeed; }
    bool BtnDown() const { return _BtnDown; }
    engine::Rigidbody2D* PlayerRigidbody() const { return PlayerRigidbody_; }

    // The floor was touched: a rising or sinking character comes to rest.
    void TouchFloor();

    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collider2D& other) override;

private:
    void Contact(engine::Collider2D& other);
    // A companion swimming in was touched: it follows, counts, and scores.
    void Rescue(FriendObj& companion);

    PlayerObj* ObjPlayer = nullptr;
    engine::Rigidbody2D* PlayerRigidbody_ = nullptr;
    bool _BtnDown = false;
};

}  // namespace zuli
