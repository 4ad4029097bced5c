/*
 * Builds small WAV files in memory, so the audio tests need no sound files.
 */
#pragma once

#include <cmath>
#include <vector>

#include "engine/audio/Wav.h"

namespace engine::test {

// A quiet stereo tone, seconds long.
inline std::vector<uint8_t> ToneWav(float seconds, int rate = 22050) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * static_cast<float>(rate)) * 2);
    // Dividing by 2 gives both channels of a frame the same value.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(2000 * std::sin(static_cast<double>(i / 2) * 0.05));
    return MakeWav(samples, rate, 2);
}

}  // namespace engine::test
