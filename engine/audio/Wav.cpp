/*
 * Reads what is needed for a WAV's length from its chunks, and builds PCM WAV bytes from samples.
 * ReadWavInfo walks the chunk headers without reading the samples, and WavInfo::seconds turns what
 * it found into a duration; MakeWav writes a layout that ReadWavInfo accepts. Numbers are put
 * together byte by byte, low byte first, so the host's byte order does not matter.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

// The top byte is cast first because shifting a promoted int by 24 could reach its sign bit.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

float WavInfo::seconds() const {
    // 16-bit stereo is 2 * 16 / 8 = 4 bytes a frame. Zero fields in a header give length 0 rather
    // than a division by zero.
    const int frameBytes = channels * bitsPerSample / 8;
    if (sampleRate <= 0 || frameBytes <= 0) return 0;
    return static_cast<float>(dataBytes / static_cast<uint32_t>(frameBytes)) / static_cast<float>(sampleRate);
}

std::optional<WavInfo> ReadWavInfo(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::string_view tag(reinterpret_cast<const char*>(bytes.data() + pos), 4);
        const uint32_t size = Le32(bytes.data() + pos + 4);
        const size_t body = pos + 8;
        if (tag == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            if (Le16(bytes.data() + body) != 1) return std::nullopt;  // PCM only
            info.channels = Le16(bytes.data() + body + 2);
            info.sampleRate = static_cast<int>(Le32(bytes.data() + body + 4));
            info.bitsPerSample = Le16(bytes.data() + body + 14);
            haveFormat = true;
        } else if (tag == "data") {
            // The data size cannot become a duration without the format, so that has to come
            // first.
            if (!haveFormat) return std::nullopt;
            // A data chunk cut short by a torn file counts only what is there.
            info.dataBytes = static_cast<uint32_t>(std::min<size_t>(size, bytes.size() - body));
            return info;
        }
        // An odd body is followed by a pad byte: 5 bytes at offset 20 put the next header at 26.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

std::vector<uint8_t> MakeWav(std::span<const int16_t> samples, int sampleRate, int channels) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The 44-byte header less its first 8 bytes, which this size does not count.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The cast keeps the bit pattern: -2 is written as FE FF.
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace engine
