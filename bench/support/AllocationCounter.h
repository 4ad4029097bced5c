#pragma once

// Every benchmark program links bench/support/AllocationCounter.cpp, which replaces the global
// operator new with one that counts, so a benchmark can report allocations per frame.
namespace bench {

long long AllocationCount();

}  // namespace bench
