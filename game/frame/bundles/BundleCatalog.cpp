/*
 * Reads and writes the shipped and the downloaded catalogue, which share one entry list and differ
 * in magic, compression and the hash field. Each parser checks the magic, reads its header words
 * and leaves the rest to ReadEntries, which uses the reader's lasting error state for its own
 * findings too. WriteEntries must keep the same field order as ReadEntries, and CatalogEntriesHash
 * depends on it as well, so a format change touches them all.
 */
#include "game/frame/bundles/BundleCatalog.h"

#include "engine/platform/ShownText.h"
#include "game/frame/bundles/BinaryStream.h"
#include "game/frame/bundles/RawDeflate.h"

namespace zuli {
namespace {

// Leaves out the number of entries: the writers put it in front themselves, while ReadEntries
// reads it as its first value.
void WriteEntries(BinaryWriter& w, const std::vector<CatalogEntry>& entries) {
    for (const CatalogEntry& e : entries) {
        w.WriteString(e.bundleName);
        w.WriteUInt32(e.size);
        w.WriteInt32(e.version);
        w.WriteInt32(static_cast<int32_t>(e.assetKeys.size()));
        for (const std::string& key : e.assetKeys) w.WriteString(key);
    }
}

// Both bad values and short data go through r.Fail, which ends the loops; the message is copied to
// error once at the end. On failure the catalogue may already hold some entries, and both callers
// drop it.
bool ReadEntries(BinaryReader& r, BundleCatalogFile& catalog, std::string& error) {
    const int32_t count = r.ReadInt32("entry count");
    // The smallest entry is 13 bytes: a name length byte and three Int32.
    if (r.ok() && (count < 0 || static_cast<size_t>(count) > r.remaining() / 13))
        r.Fail("entry count " + std::to_string(count) + " does not fit the " + std::to_string(r.remaining()) +
               " bytes that follow");
    // The count has been held against the bytes left, so with 30 bytes following, 3 entries are
    // refused because 30 / 13 is 2.
    for (int32_t i = 0; r.ok() && i < count; ++i) {
        const std::string where = "entry " + std::to_string(i);
        CatalogEntry entry;
        entry.bundleName = r.ReadString(where + " bundle name");
        entry.size = r.ReadUInt32(where + " size");
        entry.version = r.ReadInt32(where + " version");
        const int32_t assets = r.ReadInt32(where + " asset count");
        if (!r.ok()) break;
        // Checked before the name is used further: the messages below print it as it is, relying
        // on it having no control characters.
        if (!IsSafeBundleName(entry.bundleName)) {
            r.Fail(where + ": bad bundle name \"" + engine::ShownText(entry.bundleName) + "\"");
            break;
        }
        // A key takes at least its length byte, so there cannot be more keys than bytes left. This
        // also bounds the reserve below.
        if (assets < 0 || static_cast<size_t>(assets) > r.remaining()) {
            r.Fail(where + " (\"" + entry.bundleName + "\"): asset count " + std::to_string(assets) +
                   " does not fit the " + std::to_string(r.remaining()) + " bytes that follow");
            break;
        }
        entry.assetKeys.reserve(static_cast<size_t>(assets));
        for (int32_t k = 0; r.ok() && k < assets; ++k) {
            std::string key = r.ReadString(where + " asset key " + std::to_string(k));
            // A failed read returns an empty string too, so ok() is asked first to single out a
            // key that is really empty.
            if (r.ok() && key.empty()) r.Fail(where + " (\"" + entry.bundleName + "\"): empty asset key");
            entry.assetKeys.push_back(std::move(key));
        }
        catalog.entries.push_back(std::move(entry));
    }
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    return true;
}

}  // namespace

bool IsSafeBundleName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '/' || name.back() == '/') return false;
    size_t partStart = 0;
    // Runs one step past the last character so that the end of the name closes the last part like
    // a slash does. "ui/../x" is refused at its second part, and "a//b" at the empty one.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view part = name.substr(partStart, i - partStart);
            if (part.empty() || part == "." || part == "..") return false;
            partStart = i + 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return false;
    }
    return true;
}

std::optional<BundleCatalogFile> ParseLocalCatalog(std::span<const uint8_t> data, std::string& error) {
    BinaryReader r(data);
    const int32_t magic = r.ReadInt32("magic");
    // Short data reads as 0, which would look like a wrong magic; testing ok() first keeps the
    // reader's own message.
    if (!r.ok()) {
        error = r.error();
        return std::nullopt;
    }
    if (magic != kLocalCatalogMagic) {
        error = kCatalogCorrupted;
        return std::nullopt;
    }
    BundleCatalogFile catalog;
    // The reserved words are kept as read, so writing the catalogue again gives back the same
    // values.
    catalog.reserved1 = r.ReadInt32("reserved");
    catalog.reserved2 = r.ReadInt32("reserved");
    if (!ReadEntries(r, catalog, error)) return std::nullopt;
    return catalog;
}

std::optional<BundleCatalogFile> ParseRemoteCatalog(std::span<const uint8_t> compressed, std::string& error) {
    if (compressed.size() < 8) {
        error = kCatalogTooShort;
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> data = RawInflate(compressed, error);
    if (!data) return std::nullopt;
    // The reader only views the inflated bytes, so data must outlive it. The entries hold their
    // own strings and need neither afterwards.
    BinaryReader r(*data);
    const int32_t magic = r.ReadInt32("magic");
    if (!r.ok()) {
        error = r.error();
        return std::nullopt;
    }
    if (magic != kRemoteCatalogMagic) {
        error = kCatalogCorrupted;
        return std::nullopt;
    }
    BundleCatalogFile catalog;
    catalog.reserved1 = r.ReadInt32("reserved");
    catalog.reserved2 = r.ReadInt32("reserved");
    // Sits between the reserved words and the entry count, and only in this format.
    catalog.hash = r.ReadUInt32("hash");
    if (!ReadEntries(r, catalog, error)) return std::nullopt;
    return catalog;
}

// catalog.hash is not written, so it comes back as 0 when the result is parsed.
std::vector<uint8_t> WriteLocalCatalog(const BundleCatalogFile& catalog) {
    BinaryWriter w;
    w.WriteInt32(kLocalCatalogMagic);
    w.WriteInt32(catalog.reserved1);
    w.WriteInt32(catalog.reserved2);
    w.WriteInt32(static_cast<int32_t>(catalog.entries.size()));
    WriteEntries(w, catalog.entries);
    return w.Take();
}

// Writes catalog.hash as the caller set it and does not compute it; CatalogEntriesHash supplies a
// value for the entries.
std::vector<uint8_t> WriteRemoteCatalog(const BundleCatalogFile& catalog) {
    BinaryWriter w;
    w.WriteInt32(kRemoteCatalogMagic);
    w.WriteInt32(catalog.reserved1);
    w.WriteInt32(catalog.reserved2);
    w.WriteUInt32(catalog.hash);
    w.WriteInt32(static_cast<int32_t>(catalog.entries.size()));
    WriteEntries(w, catalog.entries);
    return RawDeflate(w.bytes());
}

// Hashes the bytes WriteEntries produces, without magic, reserved words or count. The order of
// entries and keys therefore matters.
uint32_t CatalogEntriesHash(const std::vector<CatalogEntry>& entries) {
    BinaryWriter w;
    WriteEntries(w, entries);
    return Crc32(w.bytes());
}

}  // namespace zuli
