#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// A 16-bit mono PCM WAVE file.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace soundgen
