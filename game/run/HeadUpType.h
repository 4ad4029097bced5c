#pragma once

#include <cstdint>

namespace zuli {

// The kinds of rising note shown above the player.
enum class HeadUpType : int32_t { Nice = 0, AddTime = 1, DelTime = 2, Score = 3 };

}  // namespace zuli
