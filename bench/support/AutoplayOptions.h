#pragma once

#include <cstdint>
#include <string>

#include "app/AppOptions.h"

namespace bench {

// A run the pilot plays, with its preferences in a folder of the benchmark's own.
inline zuli::app::AppOptions AutoplayOptions(uint64_t seed, std::string userData) {
    zuli::app::AppOptions options;
    options.run = true;
    options.autoplay = true;
    options.seed = seed;
    options.userData = std::move(userData);
    return options;
}

}  // namespace bench
