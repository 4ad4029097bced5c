#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuli {

// Little-endian reads over a byte span that never leave it. The first failure sticks: later
// reads return zero values, and error() names what was being read and at which offset.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}

    int32_t ReadInt32(std::string_view what);
    uint32_t ReadUInt32(std::string_view what);
    uint16_t ReadUInt16(std::string_view what);
    // A length in 7-bit groups, low group first, then that many UTF-8 bytes.
    std::string ReadString(std::string_view what);
    std::span<const uint8_t> ReadBytes(size_t count, std::string_view what);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    size_t position() const { return position_; }
    size_t remaining() const { return data_.size() - position_; }
    void Fail(std::string message);

private:
    bool Need(size_t count, std::string_view what);

    std::span<const uint8_t> data_;
    size_t position_ = 0;
    std::string error_;
};

class BinaryWriter {
public:
    void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
    void WriteUInt32(uint32_t value);
    void WriteUInt16(uint16_t value);
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    // Overwrites four bytes written earlier.
    void PatchUInt32(size_t offset, uint32_t value);

    size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace zuli
