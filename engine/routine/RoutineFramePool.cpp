/*
 * Recycles coroutine frames through free lists, one per 64-byte size class. Free puts a block on
 * its list and Allocate takes the latest one back, asking the system only when the list is empty.
 */
#include "engine/routine/RoutineFramePool.h"

#include <new>

namespace engine {

namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

struct FreeNode {
    FreeNode* next;
};

struct Pool {
    FreeNode* heads[kClasses] = {};
    std::size_t systemAllocations = 0;

    ~Pool() {
        for (FreeNode*& head : heads) {
            while (head) {
                FreeNode* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t cls = (size + kGranule - 1) / kGranule;
    Pool& pool = ThePool();
    // Sizes round up: 100 bytes is class 2, a 128-byte block. Class 63 ends at 4032 bytes; larger
    // frames bypass the pool and the count.
    if (cls >= kClasses) return ::operator new(size);
    if (FreeNode* node = pool.heads[cls]) {
        pool.heads[cls] = node->next;
        return node;
    }
    ++pool.systemAllocations;
    return ::operator new(cls * kGranule);
}

void RoutineFramePool::Free(void* p, std::size_t size) {
    // The size must match the one allocated, since it alone picks the list.
    const std::size_t cls = (size + kGranule - 1) / kGranule;
    if (cls >= kClasses) {
        ::operator delete(p);
        return;
    }
    Pool& pool = ThePool();
    auto* node = static_cast<FreeNode*>(p);
    node->next = pool.heads[cls];
    pool.heads[cls] = node;
}

std::size_t RoutineFramePool::systemAllocations() { return ThePool().systemAllocations; }

}  // namespace engine
