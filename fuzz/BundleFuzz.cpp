// The bundle container: any bytes open as a bundle or are refused; an opened bundle hands out
// every payload within its bytes; and what the writer makes of the payloads opens again to the
// same names and bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/frame/bundles/AssetBundle.h"
#include "game/frame/bundles/BundleWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto bundle = zuli::AssetBundle::Open(std::vector<uint8_t>(data, data + size), error);
    if (!bundle) {
        if (error.empty()) std::abort();
        return 0;
    }
    bundle->VerifyAll(error);
    zuli::BundleWriter writer;
    for (const auto& entry : bundle->entries()) {
        std::string why;
        const auto bytes = bundle->Find(entry.name, &why);
        if (!bytes) continue;  // a damaged payload, named in why
        if (!writer.Add(entry.name, std::vector<uint8_t>(bytes->begin(), bytes->end()), why)) std::abort();
    }
    std::vector<uint8_t> rewritten;
    if (!writer.Build(rewritten, error)) std::abort();
    const auto reopened = zuli::AssetBundle::Open(rewritten, error);
    if (!reopened || reopened->entries().size() != writer.count()) std::abort();
    for (const auto& entry : reopened->entries()) {
        const auto again = reopened->Find(entry.name);
        const auto first = bundle->Find(entry.name);
        if (!again || !first || !std::equal(again->begin(), again->end(), first->begin(), first->end())) std::abort();
    }
    return 0;
}
