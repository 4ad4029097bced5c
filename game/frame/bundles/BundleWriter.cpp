/*
 * Collects named payloads and lays them out as one bundle image: a header, a table of contents,
 * then the payloads back to back. Adding checks the name and refuses duplicates. Building walks
 * the entries in the order added, first to write the table with absolute offsets and checksums,
 * then to append the payloads in that same order. It leaves the writer unchanged, so more can be
 * added and built again.
 */
#include "game/frame/bundles/BundleWriter.h"

#include <limits>
#include <utility>

#include "game/frame/bundles/AssetBundle.h"
#include "game/frame/bundles/BinaryStream.h"
#include "game/frame/bundles/FileBytes.h"
#include "game/frame/bundles/RawDeflate.h"

namespace zuli {

bool BundleWriter::Add(std::string name, std::vector<uint8_t> payload, std::string& error) {
    bool clean = !name.empty() && name.size() <= AssetBundle::kMaxNameLength;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) clean = false;
    if (!clean) {
        error = "bad asset name \"" + name + "\" (empty, longer than " + std::to_string(AssetBundle::kMaxNameLength) +
                " bytes or with control characters)";
        return false;
    }
    // The set keeps its own copy, so the name can still be moved into the entry below.
    if (!names_.insert(name).second) {
        error = "asset \"" + name + "\" is already in the bundle (names ignore letter case)";
        return false;
    }
    entries_.push_back({std::move(name), std::move(payload)});
    return true;
}

bool BundleWriter::Build(std::vector<uint8_t>& out, std::string& error) const {
    BinaryWriter toc;
    uint64_t tocSize = 0;
    // An entry is a 2-byte name length, the name and three 32-bit fields, so a 5-byte name costs
    // 19 bytes. Offsets count from the start of the file, so the table's size must be known before
    // the first one is written.
    for (const Item& item : entries_) tocSize += 2 + item.name.size() + 12;
    uint64_t offset = AssetBundle::kHeaderSize + tocSize;
    for (const Item& item : entries_) {
        // The sum is taken in 64 bits, so it cannot wrap before the comparison; passing it makes
        // the 32-bit casts of offset and size lossless.
        if (offset + item.payload.size() > std::numeric_limits<uint32_t>::max()) {
            error = "bundle would be larger than 4 GiB";
            return false;
        }
        toc.WriteUInt16(static_cast<uint16_t>(item.name.size()));
        toc.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(item.name.data()), item.name.size()));
        toc.WriteUInt32(static_cast<uint32_t>(offset));
        toc.WriteUInt32(static_cast<uint32_t>(item.payload.size()));
        toc.WriteUInt32(Crc32(item.payload));
        offset += item.payload.size();
    }
    BinaryWriter file;
    file.WriteBytes(AssetBundle::kMagic);
    file.WriteUInt32(AssetBundle::kFormatVersion);
    // The offset has by now moved past the last payload, which makes it the total size.
    file.WriteUInt32(static_cast<uint32_t>(offset));
    file.WriteUInt32(static_cast<uint32_t>(entries_.size()));
    file.WriteUInt32(static_cast<uint32_t>(toc.size()));
    file.WriteUInt32(Crc32(toc.bytes()));
    file.WriteBytes(toc.bytes());
    for (const Item& item : entries_) file.WriteBytes(item.payload);
    out = file.Take();
    return true;
}

bool BundleWriter::WriteFile(const std::filesystem::path& file, std::string& error) const {
    std::vector<uint8_t> bytes;
    if (!Build(bytes, error)) return false;
    return WriteFileBytes(file, bytes, error);
}

}  // namespace zuli
