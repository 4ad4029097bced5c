#pragma once

#include <cstdint>

namespace zuli {

// The open tab of the collection.
enum class eCollectionType : int32_t { None = 0, SubMarine = 1, Friend = 2, Treasure = 3 };

}  // namespace zuli
