// The table text format: any bytes give some records, every field a view inside the text or
// the reader's buffer, and the line numbers only grow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/CSVParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zuli::CSVReader reader(text);
    int lastLine = 0;
    size_t bytes = 0;
    while (reader.Next()) {
        const zuli::CSVRecord& record = reader.Record();
        if (record.empty() || reader.LineNumber() < lastLine) std::abort();
        lastLine = reader.LineNumber();
        for (size_t i = 0; i < record.size(); ++i) bytes += record[i].size();
    }
    // Fields never hold more than the text: quotes and white space are only ever taken away.
    if (bytes > size) std::abort();
    return 0;
}
