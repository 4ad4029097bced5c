/*
 * Turns a plan of bundles into files on disk, in two stages. BuildShipped packs the planned
 * bundles into the output folder, skipping those whose recorded inputs still match, and then lists
 * them in the local catalogue. BuildRemote copies those finished files into a versioned server
 * tree and adds a manifest bundle, a compressed catalogue and its hash text. It reads what
 * BuildShipped wrote, so it must run second, with the same layout and plan. Both stop at the first
 * failure with the reason in `error`, and files written before that stay.
 */
#include "tools/bundle/BundleBuild.h"

#include <chrono>
#include <optional>

#include "game/frame/bundles/AssetBundle.h"
#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/bundles/BundleManifest.h"
#include "game/frame/bundles/BundleWriter.h"
#include "game/frame/bundles/FileBytes.h"
#include "game/frame/bundles/Hash128.h"

namespace zuli::bundle {
namespace {

// The assets are listed in plan order, so adding, removing, renaming or reordering one changes the
// text. Size and time stand in for the file's content, which is not read here. Dependencies are
// left out because WriteBundle does not pack them; they only reach BuildRemote's manifest.
std::string InputsOf(const Layout& layout, const PlannedBundle& bundle) {
    // A new container format rebuilds everything even when no content changed.
    std::string text = "zuli-bundle inputs 1, format " + std::to_string(AssetBundle::kFormatVersion) + ", version " +
                       std::to_string(layout.version) + "\n";
    for (const PlannedAsset& asset : bundle.assets) {
        std::error_code ec;
        // With an error code these calls do not throw. A file that vanished after planning gives
        // the largest possible size, which does not match the record of the real file, so the
        // bundle goes to WriteBundle and its read deals with the failure.
        const auto size = std::filesystem::file_size(asset.source, ec);
        const auto time = std::filesystem::last_write_time(asset.source, ec).time_since_epoch();
        text += asset.path + "\t" + asset.source.string() + "\t" + std::to_string(size) + "\t" +
                std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(time).count()) + "\n";
    }
    return text;
}

// A missing or unreadable file counts as different, and its error is dropped because a first build
// has no record yet.
bool SameText(const std::filesystem::path& file, const std::string& text) {
    std::string ignored;
    const auto bytes = ReadFileBytes(file, ignored);
    return bytes && std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()) == text;
}

bool WriteText(const std::filesystem::path& file, std::string_view text, std::string& error) {
    return WriteFileBytes(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

// Assets are stored under the load prefix plus game path, the same key EntryOf puts in the
// catalogue, so the two must change together. WriteFile is reached only after all assets were read
// and added.
bool WriteBundle(const PlannedBundle& bundle, const std::filesystem::path& file, std::string& error) {
    BundleWriter writer;
    for (const PlannedAsset& asset : bundle.assets) {
        auto bytes = ReadFileBytes(asset.source, error);
        if (!bytes) return false;
        if (!writer.Add(std::string(kDefaultLoadPathPrefix) + asset.path, std::move(*bytes), error)) return false;
    }
    if (!writer.WriteFile(file, error)) {
        error = bundle.name + ": " + error;
        return false;
    }
    return true;
}

CatalogEntry EntryOf(const Layout& layout, const PlannedBundle& bundle, uint32_t size) {
    CatalogEntry entry;
    entry.bundleName = bundle.name;
    entry.size = size;
    entry.version = layout.version;
    for (const PlannedAsset& asset : bundle.assets) entry.assetKeys.push_back(std::string(kDefaultLoadPathPrefix) + asset.path);
    return entry;
}

}  // namespace

bool BuildShipped(const Layout& layout, const std::vector<PlannedBundle>& plan, const std::filesystem::path& out,
                  BuildReport& report, std::string& error) {
    BundleCatalogFile catalog;
    for (const PlannedBundle& bundle : plan) {
        const std::filesystem::path file = out / bundle.name;
        const std::filesystem::path inputsFile = out / ".inputs" / (bundle.name + ".inputs");
        const std::string inputs = InputsOf(layout, bundle);
        std::error_code ec;
        // The record alone is not enough: if the bundle file was deleted, matching inputs must
        // still lead to a rebuild.
        if (std::filesystem::is_regular_file(file, ec) && SameText(inputsFile, inputs)) {
            ++report.kept;
        } else {
            // The record goes last. Written first, it would vouch for a bundle whose own write
            // then failed.
            if (!WriteBundle(bundle, file, error) || !WriteText(inputsFile, inputs, error)) return false;
            ++report.built;
        }
        const auto size = std::filesystem::file_size(file, ec);
        if (ec) {
            error = file.string() + ": " + ec.message();
            return false;
        }
        catalog.entries.push_back(EntryOf(layout, bundle, static_cast<uint32_t>(size)));
        report.assets += bundle.assets.size();
    }
    const std::vector<uint8_t> list = WriteLocalCatalog(catalog);
    const std::filesystem::path listFile = out / (layout.platform + ".local.list");
    std::string ignored;
    const auto old = ReadFileBytes(listFile, ignored);
    // The list is built on each run but written only when its bytes differ, so an unchanged build
    // leaves the file and its time alone.
    if (!old || *old != list) return WriteFileBytes(listFile, list, error);
    return true;
}

bool BuildRemote(const Layout& layout, const std::vector<PlannedBundle>& plan, const std::filesystem::path& shipped,
                 const std::filesystem::path& root, std::string& error) {
    const std::filesystem::path platformRoot = root / layout.platform;
    BundleCatalogFile catalog;
    BundleManifest manifest;
    for (const PlannedBundle& bundle : plan) {
        auto bytes = ReadFileBytes(shipped / bundle.name, error);
        if (!bytes) return false;
        const std::filesystem::path target = platformRoot / std::to_string(layout.version) / bundle.name;
        if (!WriteFileBytes(target, *bytes, error)) return false;
        // Hash and size come from the very bytes just copied, so they describe the file in the
        // server tree.
        manifest.bundles.push_back({bundle.name, Hash128::Of(*bytes), bundle.dependencies});
        catalog.entries.push_back(EntryOf(layout, bundle, static_cast<uint32_t>(bytes->size())));
    }
    catalog.hash = CatalogEntriesHash(catalog.entries);
    BundleWriter manifestBundle;
    if (!manifestBundle.Add(std::string(BundleManifest::kAssetName), manifest.ToJson(), error)) return false;
    // The manifest and catalogue sit under a fixed "1", whatever the layout's version: with
    // platform "android" and version 7, bundles go to android/7/ and the manifest to
    // android/1/android.
    const std::filesystem::path base = platformRoot / "1" / layout.platform;
    if (!manifestBundle.WriteFile(base, error)) return false;
    std::filesystem::path listFile = base;
    listFile += ".list";
    std::filesystem::path hashFile = base;
    hashFile += ".hash";
    // The hash text is written only after the list succeeded, so it does not announce a list that
    // failed to be written.
    return WriteFileBytes(listFile, WriteRemoteCatalog(catalog), error) &&
           WriteText(hashFile, std::to_string(catalog.hash), error);
}

}  // namespace zuli::bundle
