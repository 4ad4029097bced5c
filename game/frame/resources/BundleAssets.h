#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zuli {

// The asset types a bundle hands out. Each is a copy of the stored bytes, so it outlives the
// bundle it came from.
struct TextAsset {  // tables, texts, JSON templates, SVG
    std::string text;
};

struct BinaryAsset {  // fonts, sounds, anything read as raw bytes
    std::vector<uint8_t> bytes;
};

template <class T>
struct AssetTraits;

template <>
struct AssetTraits<TextAsset> {
    static TextAsset From(std::span<const uint8_t> bytes) {
        return TextAsset{std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())};
    }
};

template <>
struct AssetTraits<BinaryAsset> {
    static BinaryAsset From(std::span<const uint8_t> bytes) {
        return BinaryAsset{std::vector<uint8_t>(bytes.begin(), bytes.end())};
    }
};

}  // namespace zuli
