// Every one of the 24 row readers on any text: the first byte picks the table, the rest is its
// text. A read either stores rows or fails with a message naming the table; never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/TableManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    zuli::TableManager tables;
    tables.InitTableList();
    const auto& queue = tables.LoadQueue();
    const auto& entry = queue[data[0] % queue.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const zuli::TableResult result = zuli::TableManager::ParseTableData(text, *entry.tableList);
    if (!result && result.Error().find(entry.path) == std::string::npos) std::abort();
    return 0;
}
