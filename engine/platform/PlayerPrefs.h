#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/FolderLock.h"

namespace engine {

class Logger;

// The device's key-value preference store: 32-bit ints, floats and texts that survive
// restarts. Each key holds one type; reading a key as another type gives the default, as
// when the key is absent. Changes stay in memory until Save(), which replaces the file
// atomically, so a crash never leaves a torn file. A missing, torn or corrupt file loads as
// empty preferences, never a crash; a corrupt one is first set aside as "<file>.corrupt" (or
// ".corrupt.2", ".corrupt.3", ...: an earlier copy is never replaced).
//
// Nothing is saved over a file that could not be read (permissions, an I/O error, not a plain
// file) or set aside: the program then runs on defaults and leaves the file as it is. While
// a store is open it holds the lock of its folder (FolderLock); a second program on the same
// folder finds it taken, says so, and opens the preferences read-only.
//
// File (JSON): {"version": 1, "int": {...}, "float": {...}, "string": {...}}.
class PlayerPrefs {
public:
    // Loads `file` (normally in the device's user data folder). `logger` must outlive this.
    PlayerPrefs(std::filesystem::path file, Logger& logger);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    // A NaN or infinite value is refused with a warning (JSON cannot hold it); the key keeps
    // its old value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last successful write. Returns true
    // when the file is up to date, false (with a warning) when writing failed; the changes then
    // stay pending and the next Save() tries again.
    bool Save();
    // For the end of every frame: like Save(), but after a failed write it waits for a new
    // change or an explicit Save() before trying again, so a full disk is not hit every frame.
    bool SaveIfDirty();

    bool IsDirty() const { return dirty_; }
    // True when changes are not written: the file could not be read or set aside, or another
    // program holds the folder. ReadOnlyReason() says which.
    bool IsReadOnly() const { return readOnly_; }
    const std::string& ReadOnlyReason() const { return readOnlyReason_; }
    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    bool ParseAndTake(const std::string& text, std::string& problem);
    bool SetAside(std::string& aside, std::string& error);
    void MakeReadOnly(std::string reason);
    std::string Serialise() const;
    void MarkDirty();
    template <class T>
    void Set(std::string_view key, T value);

    std::filesystem::path file_;
    Logger& logger_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool failedSinceChange_ = false;
    FolderLock lock_;
    bool readOnly_ = false;
    bool readOnlyWarned_ = false;
    std::string readOnlyReason_;
};

}  // namespace engine
