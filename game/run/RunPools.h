#pragma once

namespace engine {
class GameObject;
}

namespace zuli {

class TableManager;

// Makes, once, as many copies of each course look and effect as a run may show at the same
// time, so the pool never grows (and the game never allocates) in the middle of a run.
void ReserveRunPools();

// Has the pictures a run shows later made on the raster worker during the count-in: the game
// screen's hidden ones (the celebration), a hit's flash, the pooled looks' and the effects the
// swimmer wears, at the swimmer's size.
void PrepareRunArt(engine::GameObject& screen, engine::GameObject* player, const TableManager* tables);

}  // namespace zuli
