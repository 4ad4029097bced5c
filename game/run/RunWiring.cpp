#include "game/run/RunWiring.h"

#include "game/run/GameScreen.h"

namespace zuli {

void WireRun(GameScreen& /*screen*/) {}

}  // namespace zuli
