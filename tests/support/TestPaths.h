#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zuli::test {

// The source tree's content folder.
inline std::string ContentDir() { return std::string(ZULI_TEST_SOURCE_DIR) + "/content"; }

// The build folder (its bundles, programs and screenshots), as the test environment sets it.
inline std::filesystem::path BuildDir() {
    const char* dir = std::getenv("ZULI_BUILD_DIR");
    return dir ? dir : ".";
}

// An empty folder for one test's user data: <build>/test-home/<area>/<name>.
inline std::filesystem::path FreshTestHome(const std::string& area, const std::string& name) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const auto folder = std::filesystem::path(build ? build : std::filesystem::temp_directory_path().string()) /
                        "test-home" / area / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace zuli::test
