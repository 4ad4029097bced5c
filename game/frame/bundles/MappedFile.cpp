/*
 * Owns a read-only memory mapping of a whole file and unmaps it when closed, overwritten or
 * destroyed. Opening checks the file, takes its size and maps it; moving hands the mapping over,
 * so one object at a time is responsible for it. Spans taken from the bytes are valid only while
 * that mapping lives.
 */
#include "game/frame/bundles/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/RegularFile.h"

namespace zuli {

// The source is left empty, so its destructor does not unmap what this object now owns.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        // The mapping held so far is released first, or its address would be lost.
        Close();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

MappedFile::~MappedFile() { Close(); }

void MappedFile::LetGo(std::span<const uint8_t> part) const {
    if (!mapped_ || part.empty()) return;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds the start up and the end down, so bytes sharing a page with the neighbours stay. With
    // 4096-byte pages, 10000 bytes at address 5000 give 8192 to 12288, one page; a part without a
    // whole page gives nothing.
    const auto begin = (reinterpret_cast<uintptr_t>(part.data()) + page - 1) / page * page;
    const auto end = (reinterpret_cast<uintptr_t>(part.data()) + part.size()) / page * page;
    // A private read-only mapping of a file: the pages dropped are read from the file again.
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

void MappedFile::Close() {
    if (mapped_) munmap(const_cast<uint8_t*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file, std::string& error) {
    // A named pipe in a bundle's place would block a plain open() for ever.
    const int fd = engine::OpenRegularFile(file, error);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        error = file.string() + ": cannot read (" + std::strerror(errno) + ")";
        ::close(fd);
        return std::nullopt;
    }
    MappedFile mapped;
    mapped.size_ = static_cast<size_t>(info.st_size);
    if (mapped.size_ > 0) {  // mmap refuses an empty length; an empty file maps to no bytes
        void* p = mmap(nullptr, mapped.size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            error = file.string() + ": cannot map (" + std::strerror(errno) + ")";
            ::close(fd);
            return std::nullopt;
        }
        mapped.data_ = static_cast<const uint8_t*>(p);
        mapped.mapped_ = true;
    }
    ::close(fd);
    // The mapping stays valid after its descriptor is closed.
    return mapped;
}

}  // namespace zuli
