// The inflater of the downloaded catalogue: any bytes inflate within the cap or are refused,
// and deflating any bytes inflates back to them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/frame/bundles/RawDeflate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    constexpr size_t kCap = size_t{1} << 20;
    const auto inflated = zuli::RawInflate(bytes, error, kCap);
    if (inflated ? inflated->size() > kCap : error.empty()) std::abort();
    const auto back = zuli::RawInflate(zuli::RawDeflate(bytes), error);
    if (!back || !std::equal(back->begin(), back->end(), bytes.begin(), bytes.end())) std::abort();
    return 0;
}
