#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces `path` with `content` so that a crash at any moment leaves either the old file or
// the new one, never a torn mix: the bytes go to a temporary file of a name no other write
// uses ("<path>.XXXXXX.tmp", in the same folder), are flushed to the disk, and the temporary
// file is then renamed over `path`. Two programs saving the same file at once thus never
// write into each other's temporary file. Missing parent folders are created. On failure
// returns false with `error` naming the step and the system's reason, and `path` is untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string& error);

// Whether WriteFileAtomically could write `path` now: its folder is made and a temporary file
// created there and removed again. Lets a long piece of work be refused before it starts
// rather than lost at its end; false with `error` as the write would give it.
bool CanWriteFileAtomically(const std::filesystem::path& path, std::string& error);

// Temporary files of WriteFileAtomically for `path` that are still there: left by a write
// that was killed before its rename.
std::vector<std::filesystem::path> AtomicTempFiles(const std::filesystem::path& path);

}  // namespace engine
