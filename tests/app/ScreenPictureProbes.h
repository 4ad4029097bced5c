#pragma once

#include <gtest/gtest.h>
#include <SDL_image.h>

#include <filesystem>
#include <span>
#include <string>

#include "tests/app/HeadlessLines.h"
#include "tests/app/PicturePixels.h"

namespace zuli::app {

// A pixel of a `zuli --screenshot F --screen NAME` picture at 1280 x 720 (y down) and what it
// must look like.
struct PictureProbe {
    const char* screen;
    const char* what;
    int x, y;
    bool (*looks)(Rgb);
};

// Takes each probe's picture into dir (the program's own session and server, the user data in
// userData(i) for the i-th probe) and checks the probe's pixel.
template <class UserData>
void ExpectScreenPictures(std::span<const PictureProbe> probes, const std::filesystem::path& dir, UserData userData) {
    for (size_t i = 0; i < probes.size(); ++i) {
        const PictureProbe& c = probes[i];
        AppOptions options;
        options.screenshot = (dir / (std::string(c.screen) + ".png")).string();
        options.screen = c.screen;
        options.userData = userData(i);
        std::filesystem::create_directories(options.userData);
        std::string err;
        ASSERT_EQ(Screenshot(options, err), 0) << c.screen << ": " << err;
        Picture shot(IMG_Load(options.screenshot.c_str()));
        ASSERT_TRUE(shot) << IMG_GetError();
        const Rgb got = PixelAt(*shot, c.x, c.y);
        EXPECT_TRUE(c.looks(got)) << c.screen << ", " << c.what << ": " << got.r << "," << got.g << "," << got.b;
    }
}

}  // namespace zuli::app
