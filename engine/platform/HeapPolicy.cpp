#include "engine/platform/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void KeepBigBlocksOnOwnPages() {
#if defined(__GLIBC__)
    // A threshold set once stays: glibc otherwise raises it to the size of each mapped block
    // freed (up to 32 MB), and the next pictures then come from the heap and stay there.
    static const bool once = mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnPagesFrom)) != 0;
    (void)once;
#endif
}

}  // namespace engine
