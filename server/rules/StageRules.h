#pragma once

#include <cstdint>

#include "game/data/TableManager.h"

namespace zuli::server {

// What one run can hold at most, derived from the tables and the run clock (see the .cpp for
// how); a stage result beyond any of these is refused.
struct RunLimits {
    int64_t runSeconds = 0;  // the longest run we believe in
    int64_t maxCoins = 0;    // result_coin
    int64_t maxScore = 0;    // score
    int64_t maxBoxes = 0;    // box_count
    int64_t maxRescues = 0;  // the sum of rescue's friend_count
    int64_t maxSpend = 0;    // consume_coin: coin boosters and coin continues
};

RunLimits ComputeRunLimits(const TableManager& tables);

}  // namespace zuli::server
