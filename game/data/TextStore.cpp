#include "game/data/TextStore.h"

namespace zuli {

void TextStore::OpenBlock(size_t needed) {
    const size_t bytes = needed > nextBlock_ ? needed : nextBlock_;
    // Left uninitialised: only the kept cells are ever written or read.
    blocks_.push_back(std::unique_ptr<char[]>(new char[bytes]));
    cursor_ = blocks_.back().get();
    free_ = bytes;
    nextBlock_ = kMinBlock;
}

}  // namespace zuli
