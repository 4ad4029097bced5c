/*
 * Computes a 16-byte MD5 digest and converts it to and from 32 hex digits. Text is written in
 * lower case and read in either case, so parsing written text gives back the same bytes.
 */
#include "game/frame/bundles/Hash128.h"

#include <openssl/evp.h>

namespace zuli {

Hash128 Hash128::Of(std::span<const uint8_t> data) {
    Hash128 hash;
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), hash.bytes.data(), &size, EVP_md5(), nullptr);
    return hash;
}

std::optional<Hash128> Hash128::Parse(std::string_view hex) {
    // The exact length keeps the indexing below inside the text, up to hex[31].
    if (hex.size() != 32) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Hash128 hash;
    for (size_t i = 0; i < 16; ++i) {
        const int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one byte, high half first: "3f" gives 3 << 4 | 15 = 63.
        hash.bytes[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return hash;
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint8_t b : bytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 15]);
    }
    return text;
}

bool Hash128::IsZero() const {
    for (uint8_t b : bytes)
        if (b) return false;
    return true;
}

}  // namespace zuli
