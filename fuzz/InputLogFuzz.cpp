// The replay log: any bytes are read or refused with a message, never a crash; what was read
// writes out and reads back to the same log, and writing that again gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/InputLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto log = engine::InputLog::FromText(text, &error);
    if (!log) {
        if (error.empty()) std::abort();
        // The message echoes a cut piece of the input, never all of it.
        if (error.size() > 400) std::abort();
        return 0;
    }
    const std::string written = log->ToText();
    const auto again = engine::InputLog::FromText(written, &error);
    if (!again || !(*again == *log)) std::abort();
    if (again->ToText() != written) std::abort();
    return 0;
}
