#pragma once

namespace zuli {

class GameScreen;

// Puts the run together for the game screen's loading: the world (player, floor, roof), the
// run controller, the spawn director, the clock and the fever gauge, and the player's links
// to all of them. Called before BattleManager::Initialize.
void WireRun(GameScreen& screen);

}  // namespace zuli
