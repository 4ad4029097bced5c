#pragma once

#include "engine/core/Engine.h"

namespace zuli {

// Unscaled time and frame time: they run on while the game's time scale is 0 (pause).
struct RealTime {
    static float time() { return static_cast<float>(engine::Engine::Current()->time().unscaledTime()); }
    static float deltaTime() { return engine::Engine::Current()->time().unscaledDeltaTime(); }
};

}  // namespace zuli
