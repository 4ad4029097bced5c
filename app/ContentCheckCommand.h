#pragma once

#include <cstdio>

#include "app/AppOptions.h"

namespace zuli::app {

// `zuli --check-content`: checks the shipped bundles (or the content folder given with
// --content, or the source content folder while the build has no bundles), prints one line
// per table with its row count and every broken reference, and returns the exit status:
// 0 when everything passes, 1 otherwise.
int RunContentCheck(const AppOptions& options, std::FILE* out);

}  // namespace zuli::app
