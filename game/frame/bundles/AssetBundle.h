#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/frame/bundles/IgnoreCase.h"
#include "game/frame/bundles/MappedFile.h"

namespace zuli {

// A loaded asset bundle: our own container of named payloads (tables, texts, templates, SVG
// art, fonts, sounds). The layout is checked when it is opened, so a truncated or damaged
// file is refused with a message and never read out of bounds later; each payload's checksum
// is checked the first time it is asked for, so opening the fonts does not read 20 MB.
//
// Layout, little-endian:
//   header (24 bytes): "ZBDL", u32 format version (1), u32 file size, u32 entry count,
//                      u32 size of the table of contents, u32 CRC-32 of the table of contents
//   table of contents: per entry u16 name length, the UTF-8 name, u32 offset from the start
//                      of the file, u32 size, u32 CRC-32 of the payload
//   payloads:          after the table of contents, not overlapping each other
// Names are unique ignoring ASCII case and are looked up that way.
class AssetBundle {
public:
    static constexpr uint8_t kMagic[4] = {'Z', 'B', 'D', 'L'};
    static constexpr uint32_t kFormatVersion = 1;
    static constexpr size_t kHeaderSize = 24;
    static constexpr size_t kMaxNameLength = 1024;

    struct Entry {
        std::string name;
        uint32_t offset = 0;
        uint32_t size = 0;
        uint32_t crc = 0;
    };

    // The bundle in `bytes`, or nothing with `error` saying what is wrong with it.
    static std::optional<AssetBundle> Open(std::vector<uint8_t> bytes, std::string& error);
    // The bundle file, mapped rather than read.
    static std::optional<AssetBundle> Load(const std::filesystem::path& file, std::string& error);

    // The payload stored under `name` (ASCII case ignored), valid while the bundle lives;
    // nothing when there is none or when it is damaged (then `error`, if given, says so).
    std::optional<std::span<const uint8_t>> Find(std::string_view name, std::string* error = nullptr) const;
    bool Contains(std::string_view name) const { return index_.count(name) != 0; }
    // Checks every payload now; false with `error` naming the first damaged one.
    bool VerifyAll(std::string& error) const;

    const std::vector<Entry>& entries() const { return entries_; }
    size_t fileSize() const { return bytes_.size(); }

private:
    enum class Check : uint8_t { Unknown, Good, Bad };

    AssetBundle() = default;
    static std::optional<AssetBundle> Parse(AssetBundle bundle, std::string& error);
    bool Verified(size_t index, std::string* error) const;

    std::vector<uint8_t> owned_;
    MappedFile mapped_;
    std::span<const uint8_t> bytes_;
    std::vector<Entry> entries_;
    mutable std::vector<Check> checks_;
    std::unordered_map<std::string, size_t, IgnoreCaseHash, IgnoreCaseEqual> index_;
};

}  // namespace zuli
