#pragma once

// Every benchmark program links bench/support/AllocationCounter.cpp, which replaces malloc,
// calloc, realloc and the aligned allocations with ones that count (operator new and every
// library allocate through them), so a benchmark can report allocations per frame.
namespace bench {

// Allocation calls of the whole process so far, every thread included.
long long AllocationCount();
// Those of the calling thread alone: the game thread's, beside its helpers' (the request
// layer, the services, an in-process server).
long long ThreadAllocationCount();

}  // namespace bench
