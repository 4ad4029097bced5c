// Linked into every test program: where the sources and the build are, and a user data folder
// inside the build, so tests run the same by hand as under ctest and never touch the real home.
#include <cstdlib>

namespace {

const bool kEnvironmentSet = [] {
    setenv("ZULI_SOURCE_DIR", ZULI_TEST_SOURCE_DIR, 0);
    setenv("ZULI_BUILD_DIR", ZULI_TEST_BUILD_DIR, 0);
    setenv("XDG_DATA_HOME", ZULI_TEST_BUILD_DIR "/test-home", 1);
    return true;
}();

}  // namespace
