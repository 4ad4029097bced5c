#pragma once

#include <cstddef>

namespace engine {

// Free lists of coroutine frames by 64-byte size class. Game-thread only: routines are
// created and destroyed on the game thread, so no locking.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* p, std::size_t size);
    // Frames taken from the system so far (not reused ones); for allocation checks.
    static std::size_t systemAllocations();
};

}  // namespace engine
