#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zuli {

// The whole file, or nothing with `error` naming the file and the reason.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::string& error);

// Replaces the file atomically (temporary file, then rename), so a crash leaves the old or
// the new content, never a torn mix.
bool WriteFileBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes, std::string& error);

}  // namespace zuli
