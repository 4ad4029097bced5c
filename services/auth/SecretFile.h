#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zuli::services {

// A small file of secrets (a refresh token, an account's secret) that only its user may read:
// written whole with mode 0600 through a temporary file and a rename, so no reader ever sees
// half of it and no other user can read it at any moment.
namespace SecretFile {
bool Write(const std::filesystem::path& file, const std::string& text, std::string* error);
// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
void Remove(const std::filesystem::path& file);
}  // namespace SecretFile

}  // namespace zuli::services
