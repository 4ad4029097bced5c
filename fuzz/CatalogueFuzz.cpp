// Both catalogues: the shipped (plain) and the downloaded (raw DEFLATE) one. Any bytes parse or
// are refused with a reason, and a parsed catalogue written again parses to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/frame/bundles/BundleCatalog.h"

namespace {

void RoundTrip(const zuli::BundleCatalogFile& catalog, bool remote) {
    std::string error;
    const auto bytes = remote ? zuli::WriteRemoteCatalog(catalog) : zuli::WriteLocalCatalog(catalog);
    const auto again = remote ? zuli::ParseRemoteCatalog(bytes, error) : zuli::ParseLocalCatalog(bytes, error);
    if (!again || again->entries != catalog.entries || again->reserved1 != catalog.reserved1 ||
        again->reserved2 != catalog.reserved2 || (remote && again->hash != catalog.hash))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    for (const bool remote : {false, true}) {
        std::string error;
        const auto catalog = remote ? zuli::ParseRemoteCatalog(bytes, error) : zuli::ParseLocalCatalog(bytes, error);
        if (catalog)
            RoundTrip(*catalog, remote);
        else if (error.empty())
            std::abort();
    }
    return 0;
}
