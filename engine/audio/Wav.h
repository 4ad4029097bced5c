#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;

    float seconds() const;
};

// The format of a RIFF WAVE file's PCM data; nullopt for anything else or a torn header.
std::optional<WavInfo> ReadWavInfo(std::span<const uint8_t> bytes);

// A 16-bit PCM WAVE file of interleaved samples.
std::vector<uint8_t> MakeWav(std::span<const int16_t> samples, int sampleRate, int channels);

}  // namespace engine
