#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace zuli {

// A whole file mapped read-only, so a large bundle (the fonts) is paged in as it is read
// instead of being copied into memory at once.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // The mapped file, or nothing with `error` naming the file and the reason.
    static std::optional<MappedFile> Open(const std::filesystem::path& file, std::string& error);

    std::span<const uint8_t> bytes() const { return {data_, size_}; }
    // Takes the whole pages inside part out of the resident size (a payload read through once
    // to check it); read again, they come back from the file. Nothing for a file not mapped.
    void LetGo(std::span<const uint8_t> part) const;

private:
    void Close();

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace zuli
