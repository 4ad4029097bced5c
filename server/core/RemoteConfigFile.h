#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "game/wire/ServiceRecords.h"

namespace zuli::server {

// The remote configuration values: the file <data>/remote_config.json,
// {"version": N, "values": {"RemoteConfig_UpdateTime_int": 60, ...}}, read again when it
// changes on disk. No file: version 0 and no values, so every client read takes its default.
class RemoteConfigFile {
public:
    void SetFile(std::filesystem::path file) { file_ = std::move(file); }
    // The current values, or the error that keeps the file from being read (the last good
    // values are then kept and answered).
    TavorneWebApi::RemoteConfig_Response Current(std::string* error = nullptr);

private:
    std::filesystem::path file_;
    std::mutex mutex_;
    std::optional<std::filesystem::file_time_type> loadedTime_;
    TavorneWebApi::RemoteConfig_Response values_;
};

}  // namespace zuli::server
