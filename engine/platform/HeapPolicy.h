#pragma once

#include <cstddef>

namespace engine {

// Blocks of at least this size get pages of their own from the system and give them back when
// freed: a picture let go (a scenery passed) leaves the resident size, instead of staying in
// the heap for the next allocation that may never come.
inline constexpr size_t kOwnPagesFrom = size_t{1} << 20;

// Sets that up for the whole process (glibc's malloc; nothing elsewhere). Called again, it
// does nothing more.
void KeepBigBlocksOnOwnPages();

}  // namespace engine
