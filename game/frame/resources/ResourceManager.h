#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/frame/resources/BundleAssets.h"
#include "game/frame/resources/BundleAssetSource.h"
#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/resources/BundleCache.h"
#include "game/frame/bundles/BundleData.h"
#include "game/frame/resources/BundleDownloader.h"
#include "game/frame/bundles/IgnoreCase.h"
#include "game/frame/utilities/MonoSingleton.h"

namespace zuli {

// Knows which bundle holds which asset, loads bundles with their dependencies on demand and
// hands out assets by game path ("Tables/speedFile.txt"). Shipped bundles come from the
// packaged folder; a content server with a versioned catalogue can add newer ones.
class ResourceManager : public MonoSingletonDontDestroyed<ResourceManager> {
public:
    static constexpr const char* kPlatform = "android";
    static constexpr const char* kCatalogFileName = "catalog.dat";
    static constexpr const char* kStartupBundleVersion = "1";

    using BytesCallback = std::function<void(std::optional<std::span<const uint8_t>>)>;
    template <class T>
    using AssetCallback = std::function<void(std::optional<T>)>;

    std::string loadPathPrefix{kDefaultLoadPathPrefix};
    std::string bundleUrl;
    std::string directoryUrl;
    std::unordered_map<std::string, BundleData*, IgnoreCaseHash, IgnoreCaseEqual> assetCatalog;
    std::unordered_map<std::string, std::unique_ptr<BundleData>, IgnoreCaseHash, IgnoreCaseEqual> bundleCatalog;
    bool isCatalogLoading = false;
    bool isCatalogLoaded = false;
    std::optional<uint32_t> localHash;
    uint32_t serverHash = 0;

    ResourceManager();
    ~ResourceManager() override;

    // Where the shipped bundles and "android.local.list" lie; by default the "bundles" folder
    // next to the program or one above it.
    void SetPackagedFolder(std::filesystem::path folder) { packagedFolder_ = std::move(folder); }
    const std::filesystem::path& packagedFolder() const { return packagedFolder_; }
    static std::filesystem::path DefaultPackagedFolder();
    // The content address used when the preference "DARK_CDN_URL" is empty.
    void SetConfiguredUrl(std::string url) { configuredUrl_ = std::move(url); }
    // Held true while a bundle is downloaded (the transparent loading overlay).
    void SetDownloadOverlay(std::function<void(bool shown)> overlay) { downloadOverlay_ = std::move(overlay); }

    void SetURL(std::string value);
    const std::string& URL() const { return directoryUrl; }

    engine::Routine Initialize();
    engine::Routine RefreshLocalBundleAsync();
    engine::Routine RefreshMainBundleAsync(std::string bundleVersion);

    // The asset at the game path when its bundle is loaded; never loads a bundle.
    template <class T>
    std::optional<T> LoadAsset(std::string_view path) {
        const auto bytes = LoadedBytes(path);
        if (!bytes) return std::nullopt;
        return AssetTraits<T>::From(*bytes);
    }
    // Delivers the asset (or nothing) once, loading its bundle and dependencies first.
    template <class T>
    engine::Routine LoadAssetAsync(std::string path, AssetCallback<T> callback) {
        return LoadBytesAsync(std::move(path), [callback = std::move(callback)](auto bytes) {
            if (callback) callback(bytes ? std::optional<T>(AssetTraits<T>::From(*bytes)) : std::nullopt);
        });
    }
    // Starts LoadAssetAsync as a routine of the manager and returns at once.
    template <class T>
    void LoadAssetCallback(std::string path, AssetCallback<T> callback) {
        StartRoutine(LoadAssetAsync<T>(std::move(path), std::move(callback)));
    }

    // The payload bytes, valid while the manager lives (bundles stay loaded until then).
    std::optional<std::span<const uint8_t>> LoadedBytes(std::string_view path);
    engine::Routine LoadBytesAsync(std::string path, BytesCallback callback);
    // For the engine's synchronous reads: a shipped bundle that is not loaded yet is loaded
    // now, with its shipped dependencies; a remote one must have been loaded before.
    std::optional<std::span<const uint8_t>> LoadBytesNow(std::string_view path);
    // The same, with the bundle that holds the bytes (kept alive by whoever keeps it).
    std::optional<std::span<const uint8_t>> LoadBytesNow(std::string_view path,
                                                         std::shared_ptr<const AssetBundle>* bundle);
    bool IsKnownAsset(std::string_view path);
    // Why the asset at the game path cannot be read: not in the catalogue, or its bundle did not
    // load (with the reason); empty when it can.
    std::string WhyNotLoaded(std::string_view path);

    BundleData& GetOrCreateBundleData(std::string_view name);
    engine::Routine LoadBundleInternal(BundleData* bundle, std::vector<BundleData*>* loadingBundles);

    // The catalogue key of a game path: prefix + path, "\" turned to "/".
    std::string AssetKey(std::string_view path) const;
    // The bundle holding the asset of a game path, or null.
    BundleData* FindBundleOf(std::string_view path);

    // Byte counts of the downloads running now, for a progress display.
    uint64_t downloadBytesReceived() const { return downloader_ ? downloader_->bytesReceived() : 0; }
    uint64_t downloadBytesExpected() const { return downloader_ ? downloader_->bytesExpected() : 0; }
    // Why the shipped catalogue could not be read or was refused; empty after a good one.
    const std::string& localCatalogError() const { return localCatalogError_; }
    // Why the last refresh of the remote catalogue failed; empty after a good one.
    const std::string& lastRefreshError() const { return lastRefreshError_; }

    // The engine reads art, fonts, sounds and templates from the bundles through this.
    const engine::AssetSource& assetSource() const { return assetSource_; }

    void OnDestroy() override;

private:
    struct Fetch {
        bool done = false;
        DownloadResult result;
    };

    std::shared_ptr<Fetch> StartFetch(std::string url);
    BundleDownloader& downloader();
    std::filesystem::path CatalogFilePath();
    std::string CurrentBundleUrl(std::string_view bundleVersion) const;
    void MapAsset(const std::string& key, BundleData& bundle);
    BundleData* Lookup(std::string_view path);
    void FailRefresh(std::string line, std::string reason);
    bool LoadShippedBundle(BundleData& bundle);
    bool OpenRemoteBundle(BundleData& bundle, std::vector<uint8_t> bytes, bool fromCache);
    void LoadShippedNow(BundleData& bundle, std::vector<BundleData*>& visiting);
    void UnloadAll();

    std::filesystem::path packagedFolder_;
    std::string configuredUrl_;
    std::function<void(bool)> downloadOverlay_;
    // Keys without their extension ("Prefab/UI/HeadUp" for "Prefab/UI/HeadUp.json"), as the
    // game names templates.
    std::unordered_map<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual> stemKeys_;
    std::unique_ptr<BundleCache> cache_;
    std::unique_ptr<BundleDownloader> downloader_;
    std::string keyBuffer_;
    std::string lastRefreshError_;
    std::string localCatalogError_;
    BundleAssetSource assetSource_;
};

}  // namespace zuli
