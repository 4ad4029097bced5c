#include "game/frame/bundles/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

#include "engine/platform/AtomicFile.h"

namespace zuli {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + ": no such file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = file.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(in.gcount()) != bytes.size()) {
        error = file.string() + ": read " + std::to_string(in.gcount()) + " of " + std::to_string(size) + " bytes";
        return std::nullopt;
    }
    return bytes;
}

bool WriteFileBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes, std::string& error) {
    return engine::WriteFileAtomically(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace zuli
