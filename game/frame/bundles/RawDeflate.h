#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zuli {

// Raw DEFLATE streams (RFC 1951: no zlib or gzip header), as the downloaded catalogue is kept.
std::vector<uint8_t> RawDeflate(std::span<const uint8_t> data);

// The inflated bytes, or nothing with `error` set for a broken or truncated stream, bytes after
// its end, or an output past `maxSize` (a hostile stream can inflate a thousandfold).
std::optional<std::vector<uint8_t>> RawInflate(std::span<const uint8_t> data, std::string& error,
                                               size_t maxSize = size_t{64} << 20);

uint32_t Crc32(std::span<const uint8_t> data);

}  // namespace zuli
