#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `content` so that a crash at any moment leaves either the old file or
// the new one, never a torn mix: the bytes go to "<path>.tmp" in the same folder, are flushed
// to the disk, and the temporary file is then renamed over `path`. Missing parent folders are
// created. On failure returns false with `error` naming the step and the system's reason, and
// `path` is untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string& error);

// The temporary file WriteFileAtomically uses for `path`.
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);

}  // namespace engine
