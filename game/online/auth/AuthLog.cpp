/*
 * Writes two-part lines to the current engine's log, as info or error, and drops them without an
 * engine.
 */
#include "game/online/auth/AuthLog.h"

#include "engine/core/Engine.h"

namespace zuli {

void AuthLog(std::string_view a, std::string_view b) {
    if (engine::Engine* e = engine::Engine::Current()) e->log().Info(a, b);
}

void AuthLogError(std::string_view a, std::string_view b) {
    if (engine::Engine* e = engine::Engine::Current()) e->log().Error(a, b);
}

}  // namespace zuli
