/*
 * Converts between bytes and integers, strings or raw blocks, putting values together with shifts
 * so that the host's byte order and alignment play no part. On the reading side Need guards each
 * access and reports a shortage through Fail, so callers can do several reads and test ok() once.
 * The writer produces the same encodings by appending to a vector and keeps no error state.
 */
#include "game/frame/bundles/BinaryStream.h"

#include <utility>

namespace zuli {

// Moving to the end makes remaining() zero after a failure. The message must not be empty, since
// ok() judges by error_ alone.
void BinaryReader::Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    position_ = data_.size();
}

bool BinaryReader::Need(size_t count, std::string_view what) {
    // Tested first so that even a read of zero bytes fails once an error is set.
    if (!error_.empty()) return false;
    // Comparing with what is left, not adding count to position_, avoids overflow for a huge
    // count.
    if (count <= remaining()) return true;
    Fail("unexpected end of data at byte " + std::to_string(position_) + " reading " + std::string(what) + " (" +
         std::to_string(count) + " bytes needed, " + std::to_string(remaining()) + " left)");
    return false;
}

uint32_t BinaryReader::ReadUInt32(std::string_view what) {
    if (!Need(4, what)) return 0;
    const uint8_t* p = data_.data() + position_;
    position_ += 4;
    // Each byte is widened before its shift, so the top byte never lands in a signed int. Bytes 01
    // 02 00 00 give 1 + 2 * 256 = 513.
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

int32_t BinaryReader::ReadInt32(std::string_view what) { return static_cast<int32_t>(ReadUInt32(what)); }

uint16_t BinaryReader::ReadUInt16(std::string_view what) {
    if (!Need(2, what)) return 0;
    const uint8_t* p = data_.data() + position_;
    position_ += 2;
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Each length byte carries seven bits, and its top bit says that another follows: AC 02 gives 0x2C
// + (2 << 7) = 300. The start is remembered for the messages, because position_ moves on.
std::string BinaryReader::ReadString(std::string_view what) {
    const size_t start = position_;
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) {
            Fail("bad string length at byte " + std::to_string(start) + " reading " + std::string(what));
            return {};
        }
        if (!Need(1, what)) return {};
        const uint8_t b = data_[position_++];
        // Four groups have filled 28 bits, so a fifth byte has room for four more: 0x0F passes and
        // 0x10 does not. If its top bit is set, the next round ends at the shift test.
        if (shift == 28 && (b & 0x70) != 0) {  // more than 32 bits
            Fail("bad string length at byte " + std::to_string(start) + " reading " + std::string(what));
            return {};
        }
        length |= uint32_t{b & 0x7Fu} << shift;
        if ((b & 0x80) == 0) break;
    }
    // ReadBytes compares the length with the data left before the string is built, so a false
    // length costs no large allocation.
    const std::span<const uint8_t> bytes = ReadBytes(length, what);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Returns a view into the reader's data, not a copy. An empty result can mean a count of zero or a
// failure; ok() tells which.
std::span<const uint8_t> BinaryReader::ReadBytes(size_t count, std::string_view what) {
    if (!Need(count, what)) return {};
    const std::span<const uint8_t> bytes = data_.subspan(position_, count);
    position_ += count;
    return bytes;
}

void BinaryWriter::WriteUInt32(uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteUInt16(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

void BinaryWriter::WriteString(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // The body runs at least once, so an empty text still gets its length byte 0. A length of 300
    // is written as AC 02.
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        bytes_.push_back(b);
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// Does not grow the buffer: at() throws std::out_of_range for a position not yet written.
void BinaryWriter::PatchUInt32(size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace zuli
