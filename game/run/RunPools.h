#pragma once

namespace zuli {

// Makes, once, as many copies of each course look and effect as a run may show at the same
// time, so the pool never grows (and the game never allocates) in the middle of a run.
void ReserveRunPools();

}  // namespace zuli
