// The preference file: any bytes load (as values or as a damaged file set aside) without a
// crash, and what loaded is saved and loads again to the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Logger.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    // In memory where there is such a folder: every save flushes to the disk.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    static const fs::path folder = base / ("zuli-fuzz-prefs-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Logger logger([](engine::LogLevel, std::string_view) {});
    const fs::path file = Folder() / "prefs.json";
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::PlayerPrefs prefs(file, logger);
    prefs.SetInt("fuzz", 1);  // something to save, whatever loaded
    if (!prefs.Save()) std::abort();
    const fs::path moved = Folder() / "again.json";
    fs::rename(file, moved);
    engine::PlayerPrefs again(moved, logger);  // in the same folder: read-only, reading is enough
    for (const char* key : {"a", "Language", "Tutorial", "SOUND_VOL_BGM", "DARK_CDN_URL", ""}) {
        if (again.GetInt(key, -7) != prefs.GetInt(key, -7)) std::abort();
        if (again.GetFloat(key, -7.0f) != prefs.GetFloat(key, -7.0f)) std::abort();
        // The save replaces invalid UTF-8 in texts; plain ASCII comes back exactly.
        const std::string text = prefs.GetString(key, "?");
        bool ascii = true;
        for (const unsigned char c : text) ascii = ascii && c < 0x80;
        if (ascii && again.GetString(key, "?") != text) std::abort();
    }
    return 0;
}
