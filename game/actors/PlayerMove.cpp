/*
 * Turns the control's press and release, and contacts with floor and companions, into velocity and
 * state changes of the character. A press acts on the body at once and sets Move_Up; FixedUpdate
 * then adjusts the vertical speed every physics step according to state and control.
 * PlayerMoveRule makes the decisions, and this code applies them to the rigid body. SetActor must
 * come first, as the handlers do nothing without a player.
 */
#include "game/actors/PlayerMove.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/BaseObj.h"
#include "game/actors/FriendObj.h"
#include "game/actors/PlayerMoveRule.h"
#include "game/actors/PlayerObj.h"
#include "game/actors/PlayerRunLinks.h"

namespace zuli {

void PlayerMove::SetActor(PlayerObj* player) {
    ObjPlayer = player;
    PlayerRigidbody_ = player ? player->gameObject().GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!PlayerRigidbody_) engine().log().Info(" Player Rigidbody Not ~~~~");
    // Attaching a player drops the speed bonus from the map, so SetVariableMoveDownSpeed has to be
    // called after this.
    VariableMoveDownSpeed = 0;
}

void PlayerMove::InputMoveDown() {
    if (!ObjPlayer) return;
    const PlayerState state = ObjPlayer->State;
    switch (PlayerMoveRule::OnPress(state)) {
        case PlayerMoveRule::PressEffect::Force:
            if (PlayerRigidbody_) PlayerRigidbody_->AddForce({0, PlayerJump}, engine::ForceMode2D::Force);
            break;
        case PlayerMoveRule::PressEffect::Stop:
            if (PlayerRigidbody_) PlayerRigidbody_->SetVelocity({0, 0});
            break;
        case PlayerMoveRule::PressEffect::Impulse:
            if (PlayerRigidbody_) PlayerRigidbody_->AddForce({0, UpJump}, engine::ForceMode2D::Impulse);
            break;
        case PlayerMoveRule::PressEffect::Refused:
            engine().log().Info("Player Coll State:" + std::to_string(static_cast<int>(state)));
            return;
        case PlayerMoveRule::PressEffect::None:
            return;
    }
    ObjPlayer->PlaySound("Eff_Move_Up");
    ObjPlayer->SetState(PlayerState::Move_Up);
    // Move_Up and the held flag work together: from the next physics step on, FixedStep adds the
    // upward speed only while both are set.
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
    const PlayerMoveRule::StepResult step =
        PlayerMoveRule::FixedStep(ObjPlayer->State, _BtnDown, v.y, TotalMoveUpSpeed(), TotalMoveDownSpeed());
    if (!step.setVelocity) return;
    v.y = step.vy;
    PlayerRigidbody_->SetVelocity(v);
    // A released rise turns into sinking in the step where its speed runs out: at vy 0.15 and a
    // down speed of 0.2 the new vy is -0.05, so the state becomes Move_Down.
    if (step.sink) ObjPlayer->SetState(PlayerState::Move_Down);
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

void PlayerMove::OnTriggerEnter2D(engine::Collider2D& other) {
    Contact(other);
    if (!ObjPlayer || ObjPlayer->State == PlayerState::Move_Escape) return;
    // The escape test above keeps a character whose run is ending from picking up companions;
    // Rescue relies on it for a non-null player too.
    if (auto* companion = other.gameObject().GetComponent<FriendObj>(); companion && companion->IsRescuable())
        Rescue(*companion);
}

void PlayerMove::Rescue(FriendObj& companion) {
    companion.SetPlayerObj(ObjPlayer->transform());
    ObjPlayer->SetFriendObj(companion.friendIdx);
    ObjPlayer->PlaySound("Eff_Sound_Rescue");
    if (PlayerRunLinks* run = ObjPlayer->runLinks()) {
        run->PlayEffectAt("Prefab/Effect/CoinParty", companion.transform().position());
        run->UpdateFriendScore();
    }
}
void PlayerMove::OnCollisionEnter2D(engine::Collider2D& other) { Contact(other); }

}  // namespace zuli
