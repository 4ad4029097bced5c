#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An exclusive hold on a data folder for as long as the object lives, so two programs never
// write the same files at once: the first takes it, a second finds it taken. The hold is the
// system's lock on "<folder>/zuli.lock", so it ends with the process however that ends
// (kill -9 included) and never needs clearing by hand.
class FolderLock {
public:
    static constexpr const char* kFileName = "zuli.lock";

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Tries once, without waiting. Held() tells whether it was taken; when not, Why() says why
    // (another program holds it, or the lock file could not be made).
    static FolderLock Take(const std::filesystem::path& folder);

    bool Held() const { return fd_ >= 0; }
    bool TakenByAnother() const { return takenByAnother_; }
    const std::string& Why() const { return why_; }

private:
    int fd_ = -1;
    bool takenByAnother_ = false;
    std::string why_;
};

}  // namespace engine
