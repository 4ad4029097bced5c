/*
 * Wraps zlib for headerless DEFLATE streams and for CRC-32 checksums. Compression sizes its buffer
 * in advance and finishes in one call, while inflation does not know the output size and grows the
 * buffer step by step up to the caller's limit. Each error path after a successful start releases
 * the zlib state before returning.
 */
#include "game/frame/bundles/RawDeflate.h"

#include <algorithm>

#include <zlib.h>

namespace zuli {

std::vector<uint8_t> RawDeflate(std::span<const uint8_t> data) {
    z_stream z{};
    // Negative window bits select a raw stream with a 32 KiB window; the inflating side must pass
    // the same -15.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);  // the bound makes one call enough
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::optional<std::vector<uint8_t>> RawInflate(std::span<const uint8_t> data, std::string& error, size_t maxSize) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) {
        error = "inflate could not start";
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (out.size() >= maxSize) {
            error = "inflated data larger than " + std::to_string(maxSize) + " bytes";
            inflateEnd(&z);
            return std::nullopt;
        }
        const size_t have = out.size();
        // Starts with 4096 bytes and then doubles (8192, 16384), never past the limit.
        out.resize(std::min(maxSize, have + std::max<size_t>(4096, have)));
        z.next_out = out.data() + have;
        z.avail_out = static_cast<uInt>(out.size() - have);
        rc = inflate(&z, Z_NO_FLUSH);
        // Cuts off the room zlib left unused, so the size is again the count of real bytes.
        out.resize(out.size() - z.avail_out);
        // No progress with no input left means a truncated stream, and empty input ends here too.
        // With input remaining, the same code only asks for more output room, so the loop goes on.
        if (rc == Z_BUF_ERROR && z.avail_in == 0) {
            error = "compressed data ends early";
            inflateEnd(&z);
            return std::nullopt;
        }
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            error = std::string("compressed data is broken: ") + (z.msg ? z.msg : "inflate error");
            inflateEnd(&z);
            return std::nullopt;
        }
    }
    const bool trailing = z.avail_in != 0;
    inflateEnd(&z);
    if (trailing) {
        error = "bytes after the end of the compressed data";
        return std::nullopt;
    }
    return out;
}

uint32_t Crc32(std::span<const uint8_t> data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes uInt lengths; feed large payloads (fonts) in pieces.
    while (!data.empty()) {
        // Pieces of 1 GiB fit uInt, and the running checksum carries over between them.
        const size_t n = std::min<size_t>(data.size(), 1u << 30);
        crc = crc32(crc, data.data(), static_cast<uInt>(n));
        data = data.subspan(n);
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace zuli
