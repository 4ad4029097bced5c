#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Why a file could not be read whole.
enum class FileProblem {
    None,
    Missing,     // nothing at the path
    NotRegular,  // a folder, a named pipe, a device, a socket
    TooLarge,    // more bytes than the reader allows
    Unreadable,  // there, but opening or reading it failed (permissions, I/O error)
};

// Opens `file` for reading only when it is a regular file: a named pipe or a device is refused
// at once instead of blocking the program in open() or feeding it without end. Returns the
// descriptor (close it), or -1 with `error` naming the file and the reason.
int OpenRegularFile(const std::filesystem::path& file, std::string& error, FileProblem* problem = nullptr);

// The whole regular file of at most maxBytes bytes, or nothing with `error` naming the file
// and the reason (and `problem` saying which kind it is).
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& error,
                                           FileProblem* problem = nullptr);
std::optional<std::vector<uint8_t>> ReadRegularFileBytes(const std::filesystem::path& file, size_t maxBytes,
                                                         std::string& error, FileProblem* problem = nullptr);

}  // namespace engine
