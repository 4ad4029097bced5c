#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/frame/IgnoreCase.h"

namespace zuli {

// A loaded asset bundle: our own container of named payloads (tables, texts, templates, SVG
// art, fonts, sounds). Everything is checked when it is opened, so a truncated or damaged
// file is refused with a message and never read out of bounds later.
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
    static std::optional<AssetBundle> Load(const std::filesystem::path& file, std::string& error);

    // The payload stored under `name` (ASCII case ignored), valid while the bundle lives.
    std::optional<std::span<const uint8_t>> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return index_.count(name) != 0; }

    const std::vector<Entry>& entries() const { return entries_; }
    size_t fileSize() const { return data_.size(); }

private:
    AssetBundle() = default;

    std::vector<uint8_t> data_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t, IgnoreCaseHash, IgnoreCaseEqual> index_;
};

}  // namespace zuli
