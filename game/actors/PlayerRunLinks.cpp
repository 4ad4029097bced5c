/*
 * Gives an effect back by destroying it through its own engine, ignoring null.
 */
#include "game/actors/PlayerRunLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zuli {

void PlayerRunLinks::ReleaseEffect(engine::GameObject* effect) {
    if (effect) effect->engine().Destroy(*effect);
}

}  // namespace zuli
