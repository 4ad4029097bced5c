/*
 * Builds an AssetBundle from memory or from a mapped file and hands out its payloads by name. Open
 * and Load each store the bytes in the bundle, point bytes_ at them and pass the bundle to Parse,
 * which checks the layout and fills entries_, index_ and checks_. These three belong together:
 * index_ maps a name to a position that is valid in both entries_ and checks_. Payload contents
 * are not checked in Parse; Find and VerifyAll go through Verified, which does that once per entry
 * and remembers the outcome.
 */
#include "game/frame/bundles/AssetBundle.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/platform/ShownText.h"
#include "game/frame/bundles/BinaryStream.h"
#include "game/frame/bundles/RawDeflate.h"

namespace zuli {
namespace {

// The names come from the file, so they pass through ShownText before they enter a message.
std::string Quoted(std::string_view name) { return "\"" + engine::ShownText(name) + "\""; }

bool ValidEntryName(std::string_view name) {
    if (name.empty() || name.size() > AssetBundle::kMaxNameLength) return false;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative, count as
    // below 0x20 and get the name refused.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

std::optional<AssetBundle> AssetBundle::Open(std::vector<uint8_t> bytes, std::string& error) {
    AssetBundle bundle;
    bundle.owned_ = std::move(bytes);
    // The view is taken after the move, from the vector's final buffer. Moving a std::vector keeps
    // its buffer, so bytes_ stays right when the bundle itself is moved into Parse and out again.
    bundle.bytes_ = bundle.owned_;
    return Parse(std::move(bundle), error);
}

std::optional<AssetBundle> AssetBundle::Parse(AssetBundle bundle, std::string& error) {
    const std::span<const uint8_t> bytes = bundle.bytes_;
    const size_t fileSize = bytes.size();
    if (fileSize < kHeaderSize) {
        error = "truncated header (" + std::to_string(fileSize) + " bytes, the header alone is " +
                std::to_string(kHeaderSize) + ")";
        return std::nullopt;
    }
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        error = "not an asset bundle (bad magic)";
        return std::nullopt;
    }
    // The header size was checked above, so these five reads of 4 bytes each exactly use up the 20
    // bytes after the magic and cannot fail.
    BinaryReader header(bytes.subspan(4, kHeaderSize - 4));
    const uint32_t version = header.ReadUInt32("format version");
    const uint32_t declaredSize = header.ReadUInt32("file size");
    const uint32_t count = header.ReadUInt32("entry count");
    const uint32_t tocSize = header.ReadUInt32("table of contents size");
    const uint32_t tocCrc = header.ReadUInt32("table of contents checksum");
    // The version is tested before the sizes, so a file in another format is reported as such and
    // not as truncated or damaged.
    if (version != kFormatVersion) {
        error = "unsupported format version " + std::to_string(version) + " (this build reads " +
                std::to_string(kFormatVersion) + ")";
        return std::nullopt;
    }
    if (declaredSize != fileSize) {
        error = (fileSize < declaredSize ? "truncated: the header says " : "wrong size: the header says ") +
                std::to_string(declaredSize) + " bytes, the file has " + std::to_string(fileSize);
        return std::nullopt;
    }
    // fileSize is at least kHeaderSize here, so the subtraction cannot wrap.
    if (tocSize > fileSize - kHeaderSize) {
        error = "table of contents (" + std::to_string(tocSize) + " bytes) runs past the end of the file";
        return std::nullopt;
    }
    const std::span<const uint8_t> toc = bytes.subspan(kHeaderSize, tocSize);
    if (Crc32(toc) != tocCrc) {
        error = "table of contents is damaged (checksum mismatch)";
        return std::nullopt;
    }
    // Each entry takes at least 15 bytes; a count beyond that cannot be real.
    if (count > tocSize / 15) {
        error = "entry count " + std::to_string(count) + " does not fit a table of contents of " +
                std::to_string(tocSize) + " bytes";
        return std::nullopt;
    }

    // Reserving is left until the count has been bounded: a table of 44 bytes allows at most 44 /
    // 15 = 2 entries, so a wild count cannot ask for a huge allocation.
    bundle.entries_.reserve(count);
    bundle.index_.reserve(count);
    BinaryReader reader(toc);
    const uint64_t dataStart = kHeaderSize + uint64_t{tocSize};
    for (uint32_t i = 0; i < count; ++i) {
        const std::string where = "entry " + std::to_string(i);
        const uint16_t nameLength = reader.ReadUInt16(where + " name length");
        const std::span<const uint8_t> nameBytes = reader.ReadBytes(nameLength, where + " name");
        Entry entry;
        entry.name.assign(reinterpret_cast<const char*>(nameBytes.data()), nameBytes.size());
        entry.offset = reader.ReadUInt32(where + " offset");
        entry.size = reader.ReadUInt32(where + " size");
        entry.crc = reader.ReadUInt32(where + " checksum");
        // One test covers the five reads above, because the reader keeps its first failure and
        // returns zero values from then on.
        if (!reader.ok()) {
            error = "table of contents: " + reader.error();
            return std::nullopt;
        }
        if (!ValidEntryName(entry.name)) {
            error = where + " has a bad name (empty, too long or with control characters)";
            return std::nullopt;
        }
        if (entry.offset < dataStart) {
            error = "entry " + Quoted(entry.name) + " starts inside the header or table of contents (offset " +
                    std::to_string(entry.offset) + ")";
            return std::nullopt;
        }
        // The sum is made in 64 bits. In 32 bits an offset of 0xFFFFFFF0 with size 0x20 would wrap
        // to 0x10 and pass as inside the file.
        if (uint64_t{entry.offset} + entry.size > fileSize) {
            error = "entry " + Quoted(entry.name) + " runs past the end of the file (offset " +
                    std::to_string(entry.offset) + ", size " + std::to_string(entry.size) + ", file " +
                    std::to_string(fileSize) + " bytes)";
            return std::nullopt;
        }
        // The name is indexed before the entry is moved into entries_, since the move takes the
        // name away. i equals the position the entry is about to get, because each earlier round
        // added exactly one.
        if (!bundle.index_.emplace(entry.name, i).second) {
            error = "duplicate entry " + Quoted(entry.name);
            return std::nullopt;
        }
        bundle.entries_.push_back(std::move(entry));
    }
    // The table must be used up exactly; leftover bytes mean that the count and the table size
    // disagree.
    if (reader.remaining() != 0) {
        error = "table of contents has " + std::to_string(reader.remaining()) + " bytes after its last entry";
        return std::nullopt;
    }

    // Empty payloads occupy no bytes and are left out; one placed at offset 100 would otherwise
    // clash with a payload covering 90 to 120. The pointers stay valid because entries_ no longer
    // grows.
    std::vector<const Entry*> byOffset;
    byOffset.reserve(bundle.entries_.size());
    for (const Entry& e : bundle.entries_)
        if (e.size > 0) byOffset.push_back(&e);
    std::sort(byOffset.begin(), byOffset.end(), [](const Entry* a, const Entry* b) { return a->offset < b->offset; });
    // With the payloads sorted by offset, comparing neighbours is enough to find an overlap. A
    // payload at 100 with size 50 may be followed by one at 150, but not by one at 149.
    for (size_t i = 1; i < byOffset.size(); ++i) {
        const Entry& prev = *byOffset[i - 1];
        if (uint64_t{prev.offset} + prev.size > byOffset[i]->offset) {
            error = "entries " + Quoted(prev.name) + " and " + Quoted(byOffset[i]->name) + " overlap";
            return std::nullopt;
        }
    }
    bundle.checks_.assign(bundle.entries_.size(), Check::Unknown);
    return bundle;
}

std::optional<AssetBundle> AssetBundle::Load(const std::filesystem::path& file, std::string& error) {
    std::optional<MappedFile> mapped = MappedFile::Open(file, error);
    if (!mapped) return std::nullopt;
    AssetBundle bundle;
    bundle.mapped_ = std::move(*mapped);
    // Taken from mapped_ only once the mapping is in the bundle, so the view and its owner travel
    // together.
    bundle.bytes_ = bundle.mapped_.bytes();
    std::optional<AssetBundle> parsed = Parse(std::move(bundle), error);
    // Only a Parse message gets the path put in front; a message from MappedFile::Open was
    // returned unchanged above.
    if (!parsed) error = file.string() + ": " + error;
    return parsed;
}

// Computes the checksum on the first call for an entry and answers later calls from checks_, which
// is mutable so that const lookups can update it. A damaged entry stays Bad, and each call for it
// fills in error again. index must be below entries_.size().
bool AssetBundle::Verified(size_t index, std::string* error) const {
    if (checks_[index] == Check::Unknown) {
        const Entry& e = entries_[index];
        checks_[index] = Crc32(bytes_.subspan(e.offset, e.size)) == e.crc ? Check::Good : Check::Bad;
        // Read through once for the check: only what its reader touches stays resident.
        mapped_.LetGo(bytes_.subspan(e.offset, e.size));
    }
    if (checks_[index] == Check::Bad) {
        if (error) *error = "entry " + Quoted(entries_[index].name) + " is damaged (checksum mismatch)";
        return false;
    }
    return true;
}

bool AssetBundle::VerifyAll(std::string& error) const {
    // Goes in table order and stops at the first damaged payload, so later ones may still be
    // Unknown afterwards.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!Verified(i, &error)) return false;
    return true;
}

std::optional<std::span<const uint8_t>> AssetBundle::Find(std::string_view name, std::string* error) const {
    const auto it = index_.find(name);
    // An unknown name leaves error untouched, unlike a damaged payload; a caller that starts with
    // an empty error can tell the two apart.
    if (it == index_.end()) return std::nullopt;
    if (!Verified(it->second, error)) return std::nullopt;
    const Entry& e = entries_[it->second];
    return bytes_.subspan(e.offset, e.size);
}

}  // namespace zuli
