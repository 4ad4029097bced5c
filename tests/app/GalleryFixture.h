#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/Gallery.h"
#include "app/GameLoop.h"

namespace zuli::app {

inline std::string TestUserData(const char* name) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    return std::string(build ? build : ".") + "/test-home/" + name;
}

inline std::string BuiltBundles() {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    return build ? std::string(build) + "/bundles" : std::string();
}

// The gallery in a game loop at the 1280 x 720 reference (headless unless asked: pictures are
// laid out and sized but not drawn, which keeps the tests quick).
class GalleryTest : public ::testing::Test {
protected:
    void Open(Backend backend = Backend::Headless) {
        GameLoopConfig config;
        config.backend = backend;
        // A folder per test (and video driver), so tests run side by side never share prefs.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        config.userData = TestUserData("gallery") + "/" + test->test_suite_name() + "." + test->name() + "." +
                          (driver ? driver : "default");
        config.bundleFolder = BuiltBundles();
        gallery.reset();
        loop = std::make_unique<GameLoop>(config);
        gallery = std::make_unique<Gallery>();
        std::string error;
        started = loop->Start(&error) && gallery->Build(loop->engine(), loop->templates(), &error);
        startError = error;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->Frame(GameLoop::kFixedFrameTime);
    }

    std::unique_ptr<GameLoop> loop;
    std::unique_ptr<Gallery> gallery;
    bool started = false;
    std::string startError;
};

}  // namespace zuli::app
