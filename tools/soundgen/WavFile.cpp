/*
 * Packs mono 16-bit samples into a WAV file in memory: a 44-byte header, then the samples, all
 * numbers little-endian.
 */
#include "tools/soundgen/WavFile.h"

#include <string_view>

namespace soundgen {

namespace {

// Writes the low bytes of value, lowest first: 16 in 4 bytes becomes 16, 0, 0, 0.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Put(std::vector<uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + data);
    Put(out, "RIFF");
    // This size leaves out the first 8 bytes, hence 44 - 8 = 36.
    Put(out, 36 + data, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate * 2), 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    Put(out, "data");
    Put(out, data, 4);
    for (int16_t s : samples) Put(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace soundgen
