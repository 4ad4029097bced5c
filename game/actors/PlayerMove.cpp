#include "game/actors/PlayerMove.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/BaseObj.h"
#include "game/actors/PlayerObj.h"

namespace zuli {

void PlayerMove::SetActor(PlayerObj* player) {
    ObjPlayer = player;
    PlayerRigidbody_ = player ? player->gameObject().GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!PlayerRigidbody_) engine().log().Info(" Player Rigidbody Not ~~~~");
    VariableMoveDownSpeed = 0;
}

void PlayerMove::InputMoveDown() {
    if (!ObjPlayer) return;
    const PlayerState state = ObjPlayer->State;
    switch (state) {
        case PlayerState::Move_Normal:
            if (PlayerRigidbody_) PlayerRigidbody_->AddForce({0, PlayerJump}, engine::ForceMode2D::Force);
            break;
        case PlayerState::Move_Down:
            if (PlayerRigidbody_) PlayerRigidbody_->SetVelocity({0, 0});
            break;
        case PlayerState::Move_Up:
            if (PlayerRigidbody_) PlayerRigidbody_->AddForce({0, UpJump}, engine::ForceMode2D::Impulse);
            break;
        case PlayerState::Move_Escape:
            engine().log().Info("Player Coll State:" + std::to_string(static_cast<int>(state)));
            return;
        default:
            return;
    }
    ObjPlayer->PlaySound("Eff_Move_Up");
    ObjPlayer->SetState(PlayerState::Move_Up);
    _BtnDown = true;
}

void PlayerMove::InputMoveUp() {
    if (ObjPlayer && ObjPlayer->State == PlayerState::Move_Escape) {
        engine().log().Info("Player Coll State:" + std::to_string(static_cast<int>(ObjPlayer->State)));
        return;
    }
    _BtnDown = false;
}

void PlayerMove::FixedUpdate() {
    if (!ObjPlayer || !PlayerRigidbody_) return;
    engine::Vector2 v = PlayerRigidbody_->velocity();
    switch (ObjPlayer->State) {
        case PlayerState::Move_Down:
            v.y -= TotalMoveDownSpeed();
            PlayerRigidbody_->SetVelocity(v);
            break;
        case PlayerState::Move_Up:
            if (_BtnDown) {
                v.y += TotalMoveUpSpeed();
                PlayerRigidbody_->SetVelocity(v);
            } else {
                v.y -= TotalMoveDownSpeed();
                PlayerRigidbody_->SetVelocity(v);
                if (v.y <= 0) ObjPlayer->SetState(PlayerState::Move_Down);
            }
            break;
        default:
            break;
    }
}

void PlayerMove::TouchFloor() {
    if (!ObjPlayer) return;
    if (ObjPlayer->State == PlayerState::Move_Down || ObjPlayer->State == PlayerState::Move_Up)
        ObjPlayer->SetState(PlayerState::Move_Normal);
}

void PlayerMove::Contact(engine::Collider2D& other) {
    if (!ObjPlayer || ObjPlayer->State == PlayerState::Move_Escape) return;
    const auto* actor = other.gameObject().GetComponent<BaseObj>();
    if (actor && actor->m_ObjType == BaseObj::ObjEnemyType::Floor) TouchFloor();
}

void PlayerMove::OnTriggerEnter2D(engine::Collider2D& other) { Contact(other); }
void PlayerMove::OnCollisionEnter2D(engine::Collider2D& other) { Contact(other); }

}  // namespace zuli
