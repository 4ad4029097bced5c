#pragma once

#include "engine/core/CloneMap.h"

namespace zuli {

// Re-points a copied component's references into its new tree; empty ones stay empty.
template <class... T>
void RemapRefs(const engine::CloneMap& map, T*&... refs) {
    ((refs = refs ? map.Map(refs) : nullptr), ...);
}

}  // namespace zuli
