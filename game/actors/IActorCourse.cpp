/*
 * Sends a sound key to the sound manager, dropping it when none exists.
 */
#include "game/actors/IActorCourse.h"

#include "game/frame/sound/SoundManager.h"

namespace zuli {

void IActorCourse::PlaySound(std::string_view name) {
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play(name);
}

}  // namespace zuli
