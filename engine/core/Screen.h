#pragma once

namespace engine {

// The size of what the game draws into, in output pixels. The window sets it on start and on
// every resize; headless runs and tests keep the 1280 x 720 design size or set their own.
struct Screen {
    int width = 1280;
    int height = 720;
};

}  // namespace engine
