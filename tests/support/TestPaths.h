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

}  // namespace zuli::test
