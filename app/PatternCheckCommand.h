#pragma once

#include <cstdio>

#include "app/AppOptions.h"

namespace zuli::app {

// `zuli --check-patterns`: searches a way through every obstacle pattern of the shipped
// content (or of --content DIR) at the top course speed; prints one line per pattern and, for
// a pattern without a way, the cell where every path is blocked. 0 when all pass, 1 otherwise.
int RunPatternCheck(const AppOptions& options, std::FILE* out);

}  // namespace zuli::app
