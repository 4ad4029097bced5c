/*
 * Passes whole-file reads and writes on to the engine's platform layer, with errors reported
 * through the caller's string.
 */
#include "game/frame/bundles/FileBytes.h"

#include <string_view>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

namespace zuli {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::string& error,
                                                  size_t maxBytes) {
    return engine::ReadRegularFileBytes(file, maxBytes, error);
}

bool WriteFileBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes, std::string& error) {
    // The bytes are viewed as chars without a copy; the explicit length keeps zero bytes from
    // ending the content early.
    return engine::WriteFileAtomically(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace zuli
