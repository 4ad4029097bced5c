#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuli {

// The catalogue files: which bundle holds which asset keys. Little-endian; a string is its
// UTF-8 byte count in 7-bit groups (low group first) and the bytes.
//   shipped "<platform>.local.list", plain:  magic 0x75318642, 2 reserved Int32, Int32 count,
//                                             entries
//   downloaded ".list" / "catalog.dat":       raw DEFLATE of magic 0x13572468, 2 reserved
//                                             Int32, UInt32 hash, Int32 count, entries
//   entry: bundle name, UInt32 size, Int32 version, Int32 asset count, asset keys
struct CatalogEntry {
    std::string bundleName;
    uint32_t size = 0;
    int32_t version = 0;
    std::vector<std::string> assetKeys;

    friend bool operator==(const CatalogEntry&, const CatalogEntry&) = default;
};

struct BundleCatalogFile {
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    uint32_t hash = 0;  // downloaded catalogue only
    std::vector<CatalogEntry> entries;
};

constexpr int32_t kLocalCatalogMagic = 0x75318642;
// Catalogue keys are this prefix and the game path ("Assets/Bundles/Tables/speedFile.txt").
inline constexpr std::string_view kDefaultLoadPathPrefix = "Assets/Bundles/";
constexpr int32_t kRemoteCatalogMagic = 0x13572468;

// The messages the resource manager logs for the two failures it names.
inline constexpr std::string_view kCatalogCorrupted = "Inner data is corrupted";
inline constexpr std::string_view kCatalogTooShort = "Data too short";

// A bundle name that may become part of a file path and an address: relative, "/" between
// non-empty parts, none of them "." or "..", no backslash, colon or control character.
bool IsSafeBundleName(std::string_view name);

// Nothing with `error` set when the data is damaged; a wrong magic gives kCatalogCorrupted,
// a downloaded file under 8 bytes kCatalogTooShort.
std::optional<BundleCatalogFile> ParseLocalCatalog(std::span<const uint8_t> data, std::string& error);
std::optional<BundleCatalogFile> ParseRemoteCatalog(std::span<const uint8_t> compressed, std::string& error);

std::vector<uint8_t> WriteLocalCatalog(const BundleCatalogFile& catalog);
std::vector<uint8_t> WriteRemoteCatalog(const BundleCatalogFile& catalog);

// A hash of the entries for a downloaded catalogue, so the server's ".hash" text changes
// whenever the catalogue does.
uint32_t CatalogEntriesHash(const std::vector<CatalogEntry>& entries);

}  // namespace zuli
