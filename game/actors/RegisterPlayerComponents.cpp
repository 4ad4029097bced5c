/*
 * Registers the player, its movement and the companions with their fields, then passes the same
 * registry on to the course components, so one call covers both groups.
 */
#include "game/actors/RegisterPlayerComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/actors/FriendObj.h"
#include "game/actors/PlayerMove.h"
#include "game/actors/PlayerObj.h"
#include "game/actors/RegisterCourseComponents.h"

namespace zuli {

void RegisterPlayerComponents(engine::ComponentRegistry& r) {
    r.Register<PlayerMove>("PlayerMove")
        .Field("PlayerJump", &PlayerMove::PlayerJump)
        .Field("MoveUpSpeed", &PlayerMove::MoveUpSpeed)
        .Field("MoveDownSpeed", &PlayerMove::MoveDownSpeed)
        .Field("UpJump", &PlayerMove::UpJump)
        .Field("MoveDownSpeedFactor", &PlayerMove::MoveDownSpeedFactor);
    // PlayerStartPos is the only player field registered; its initial value in the class is (-7,
    // -1.37).
    r.Register<PlayerObj>("PlayerObj").Field("PlayerStartPos", &PlayerObj::PlayerStartPos);
    r.Register<FriendObj>("FriendObj");
    RegisterCourseComponents(r);
}

}  // namespace zuli
