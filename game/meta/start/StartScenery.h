#pragma once

namespace zuli {

// The scenery "Bg_Ruvo" behind the title, made if there is none yet, standing still at its
// first scenery as behind the lobby.
void ShowSceneryStill();

}  // namespace zuli
