#pragma once

#include <cstddef>

#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace zuli {

class TableManager;

// Makes, once, as many copies of each course look and effect as a run may show at the same
// time, so the pool never grows (and the game never allocates) in the middle of a run.
void ReserveRunPools();
// The same, spread over the frames that follow (the count-in): at most kCopiesPerFrame copies
// a frame, so no frame makes a whole run's pools (some fifteen hundred objects) at once. A copy
// asked for before its pool is full is made as it is asked and counts toward it.
engine::Routine FillRunPools();
inline constexpr size_t kCopiesPerFrame = 48;

// Has the pictures a run shows later made on the raster worker during the count-in: the game
// screen's hidden ones (the celebration), a hit's flash, the pooled looks' and the effects the
// swimmer wears, at the swimmer's size.
void PrepareRunArt(engine::GameObject& screen, engine::GameObject* player, const TableManager* tables);

}  // namespace zuli
