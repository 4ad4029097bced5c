/*
 * Finds which bundle holds an asset path and opens that bundle from the packaged folder, the
 * device cache or the server. Initialize reads the shipped catalogue first; the server refresh
 * then merges newer entries into the same maps. Lookup resolves a path and leaves the matched key
 * in keyBuffer_, which LoadedBytes uses to find the bytes. LoadBytesNow opens shipped bundles on
 * the spot, while LoadBytesAsync waits for isCatalogLoaded and goes through LoadBundleInternal.
 * The records belong to bundleCatalog; assetCatalog and the Dependencies lists hold plain pointers
 * to them.
 */
#include "game/frame/resources/ResourceManager.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/bundles/BundleManifest.h"
#include "game/frame/bundles/FileBytes.h"
#include "game/frame/bundles/Hash128.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/utilities/Setting.h"

namespace zuli {
namespace {

// The hash text as the server sends it: an unsigned decimal number, blanks around allowed.
std::optional<uint32_t> ParseHashText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: " 4021\r\n" gives 4021 after trimming, while "12a"
    // stops before the end and 4294967296 does not fit 32 bits, so both give nullopt.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "a/b/Name.json" -> "a/b/Name"; empty when the last part has no extension.
std::string_view WithoutExtension(std::string_view key) {
    const size_t slash = key.find_last_of('/');
    const size_t dot = key.find_last_of('.');
    // A dot before the last slash belongs to a folder, as in "a.b/Name". A name that starts with
    // its only dot has no stem either; for ".json" slash is npos, and npos + 1 wraps to 0, the
    // position of the dot.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot == slash + 1) return {};
    return key.substr(0, dot);
}

// A bundle name as a URL path: every byte but letters, digits, "-._~" and "/" percent-encoded,
// so a name can never add a query or a fragment to the address.
std::string UrlPath(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (char ch : name) {
        // Unsigned, because a negative char would index outside kHex below. A blank (0x20) becomes
        // "%20" and "?" (0x3F) becomes "%3F".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace

// BundleAssetSource just stores the reference, so *this can be passed while the manager is still
// being built.
ResourceManager::ResourceManager() : packagedFolder_(DefaultPackagedFolder()), assetSource_(*this) {
    assetCatalog.reserve(4096);
    bundleCatalog.reserve(32);
    stemKeys_.reserve(4096);
}

ResourceManager::~ResourceManager() = default;

// Looks for "bundles" beside the running program and then one folder up. If neither exists the
// path beside the program is returned anyway, and if the program's own path cannot be read, a path
// relative to the working folder.
std::filesystem::path ResourceManager::DefaultPackagedFolder() {
    std::error_code ec;
    const std::filesystem::path exeDir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) return "bundles";
    // The build puts the program in a folder of its own (app/) and the bundles at the top.
    for (const std::filesystem::path& dir : {exeDir, exeDir.parent_path()})
        if (std::filesystem::is_directory(dir / "bundles", ec)) return dir / "bundles";
    return exeDir / "bundles";
}

void ResourceManager::SetURL(std::string value) {
    // Drops one trailing slash, so "cdn/" and "cdn" both give a bundleUrl of "cdn/" plus
    // kPlatform.
    if (!value.empty() && value.back() == '/') value.erase(value.find_last_of('/'));
    directoryUrl = value;
    bundleUrl = value + "/" + kPlatform;
}

std::string ResourceManager::AssetKey(std::string_view path) const {
    std::string key = loadPathPrefix;
    key.append(path);
    // Backslashes are turned round in the path part alone; loadPathPrefix is taken as it stands.
    // Lookup builds its key by the same rule, and the two must stay alike.
    std::replace(key.begin() + static_cast<std::ptrdiff_t>(loadPathPrefix.size()), key.end(), '\\', '/');
    return key;
}

// The returned reference stays valid while the map grows, since each record sits behind its own
// unique_ptr. assetCatalog and Dependencies rely on that for the pointers they keep.
BundleData& ResourceManager::GetOrCreateBundleData(std::string_view name) {
    const auto it = bundleCatalog.find(name);
    if (it != bundleCatalog.end()) return *it->second;
    auto record = std::make_unique<BundleData>(std::string(name));
    BundleData& data = *record;
    bundleCatalog.emplace(std::string(name), std::move(record));
    return data;
}

// The last mapping wins, which is how a newer remote bundle takes over an asset from a shipped
// one. Stems behave alike: once "a/x.png" and then "a/x.json" are mapped, "a/x" leads to
// "a/x.json".
void ResourceManager::MapAsset(const std::string& key, BundleData& bundle) {
    assetCatalog[key] = &bundle;
    if (const std::string_view stem = WithoutExtension(key); !stem.empty()) stemKeys_[std::string(stem)] = key;
}

// An exact key is tried before a stem. With "ui/menu.json" mapped, "ui/menu" finds its bundle and
// keyBuffer_ ends up as "ui/menu.json", the name the bundle knows. Each call overwrites
// keyBuffer_, so it has to be used before the next Lookup and not kept across a co_await.
BundleData* ResourceManager::Lookup(std::string_view path) {
    keyBuffer_.assign(loadPathPrefix);
    const size_t start = keyBuffer_.size();
    keyBuffer_.append(path);
    std::replace(keyBuffer_.begin() + static_cast<std::ptrdiff_t>(start), keyBuffer_.end(), '\\', '/');
    if (const auto it = assetCatalog.find(keyBuffer_); it != assetCatalog.end()) return it->second;
    if (const auto stem = stemKeys_.find(keyBuffer_); stem != stemKeys_.end()) {
        if (const auto it = assetCatalog.find(stem->second); it != assetCatalog.end()) {
            keyBuffer_ = stem->second;
            return it->second;
        }
    }
    return nullptr;
}

BundleData* ResourceManager::FindBundleOf(std::string_view path) { return Lookup(path); }

bool ResourceManager::IsKnownAsset(std::string_view path) { return Lookup(path) != nullptr; }

// An empty answer means that the bundle is open, not that the asset was found in it.
std::string ResourceManager::WhyNotLoaded(std::string_view path) {
    const BundleData* bundle = Lookup(path);
    if (!bundle) return "not in the bundle catalogue";
    if (!bundle->AssetBundle)
        return "its bundle " + bundle->Name + " did not load" + (bundle->LoadError.empty() ? "" : ": " + bundle->LoadError);
    return {};
}

// Never starts a load. The result is a view into the open bundle, not a copy, so it must not be
// used after the bundle is gone.
std::optional<std::span<const uint8_t>> ResourceManager::LoadedBytes(std::string_view path) {
    BundleData* bundle = Lookup(path);
    if (!bundle || !bundle->AssetBundle) return std::nullopt;
    std::string error;
    auto bytes = bundle->AssetBundle->Find(keyBuffer_, &error);
    // Logs when Find reports an error; a result without bytes and without error text passes
    // silently.
    if (!bytes && !error.empty()) engine().log().Error("ResourceManager: ", error, " in bundle ", bundle->Name);
    return bytes;
}

std::optional<std::span<const uint8_t>> ResourceManager::LoadBytesNow(std::string_view path) {
    return LoadBytesNow(path, nullptr);
}

std::optional<std::span<const uint8_t>> ResourceManager::LoadBytesNow(std::string_view path,
                                                                      std::shared_ptr<const AssetBundle>* holder) {
    BundleData* bundle = Lookup(path);
    if (!bundle) return std::nullopt;
    // A remote bundle, or one that a routine is loading, is left alone here; if it is not open yet
    // the result is nullopt.
    if (!bundle->AssetBundle && !bundle->IsRemote && !bundle->IsLoading) {
        std::vector<BundleData*> visiting;
        LoadShippedNow(*bundle, visiting);
    }
    // Set even when the asset is then not found, and null when the bundle did not open. For an
    // unknown path the holder is not touched at all.
    if (holder) *holder = bundle->AssetBundle;
    return LoadedBytes(path);
}

// Opens the dependencies before the bundle itself, and visiting ends cycles. With A and B
// depending on each other, A asks for B, B finds A already in the list and opens, and then A
// opens. A dependency that fails does not stop the bundle that needs it.
void ResourceManager::LoadShippedNow(BundleData& bundle, std::vector<BundleData*>& visiting) {
    if (std::find(visiting.begin(), visiting.end(), &bundle) != visiting.end()) return;
    visiting.push_back(&bundle);
    for (BundleData* dependency : bundle.Dependencies)
        if (!dependency->AssetBundle && !dependency->IsRemote && !dependency->IsLoading)
            LoadShippedNow(*dependency, visiting);
    if (!bundle.AssetBundle) LoadShippedBundle(bundle);
}

engine::Routine ResourceManager::Initialize() {
    // A stored address takes precedence over the configured one. The shipped catalogue has to be
    // read before the server refresh, which compares its entries with the shipped versions.
    const std::string cdn = engine().prefs().GetString(PrefKeys::DarkCdnUrl);
    SetURL(cdn.empty() ? configuredUrl_ : cdn);
    co_await RefreshLocalBundleAsync();
    co_await RefreshMainBundleAsync(kStartupBundleVersion);
}

engine::Routine ResourceManager::RefreshLocalBundleAsync() {
    std::string error;
    const std::filesystem::path file = packagedFolder_ / (std::string(kPlatform) + ".local.list");
    localCatalogError_.clear();
    const auto bytes = ReadFileBytes(file, error);
    if (!bytes) {
        // A build without shipped bundles is accepted with a warning; a list that exists but
        // cannot be parsed is logged as an error further down.
        engine().log().Warning("ResourceManager: Local bundle data not found, then skipped.");
        localCatalogError_ = error;
        co_return;
    }
    const std::optional<BundleCatalogFile> catalog = ParseLocalCatalog(*bytes, error);
    if (!catalog) {
        engine().log().Error("ResourceManager: Local catalog load failed (message=", error, ")");
        localCatalogError_ = file.string() + ": refused (" + error + ")";
        isCatalogLoading = false;
        co_return;
    }
    for (const CatalogEntry& entry : catalog->entries) {
        BundleData& bundle = GetOrCreateBundleData(entry.bundleName);
        bundle.Size = entry.size;
        bundle.Version = entry.version;
        // Tells the loaders to take this bundle from packagedFolder_; the server refresh turns it
        // to true for a newer version.
        bundle.IsRemote = false;
        for (const std::string& key : entry.assetKeys) MapAsset(key, bundle);
    }
}

// The line goes to the log and the reason is kept in lastRefreshError_. It does not end the
// refresh, so the calling routine has to co_return right after it.
void ResourceManager::FailRefresh(std::string line, std::string reason) {
    engine().log().Error(line);
    lastRefreshError_ = std::move(reason);
    isCatalogLoading = false;
    // The shipped catalogue stays usable, so loads go on with the shipped bundles instead of
    // waiting for a catalogue that will not come.
    isCatalogLoaded = true;
}

std::string ResourceManager::CurrentBundleUrl(std::string_view bundleVersion) const {
    // bundleUrl already ends in kPlatform, so the platform appears twice: with "cdn", version "7"
    // and platform P this is "cdn/P/7/P". The refresh adds ".hash" or ".list" to it, and fetches
    // the manifest bundle from the bare address.
    return bundleUrl + "/" + std::string(bundleVersion) + "/" + kPlatform;
}

std::filesystem::path ResourceManager::CatalogFilePath() {
    return engine().device().UserDataFolder() / kCatalogFileName;
}

BundleDownloader& ResourceManager::downloader() {
    // Made on first use, so no worker thread exists until something has to be fetched.
    if (!downloader_) downloader_ = std::make_unique<BundleDownloader>(engine().jobs());
    return *downloader_;
}

// Routines wait on a fetch through a plain pointer: the shared one stays in the routine's
// frame, and lambdas in a co_await expression hold nothing that needs destroying.
std::shared_ptr<ResourceManager::Fetch> ResourceManager::StartFetch(std::string url) {
    auto fetch = std::make_shared<Fetch>();
    // The callback holds its own share of the fetch, so an answer that arrives after the waiting
    // routine was stopped still has a place to go. The result is filled in before done, which the
    // waiters poll.
    downloader().Get(std::move(url), [fetch](DownloadResult result) {
        fetch->result = std::move(result);
        fetch->done = true;
    });
    return fetch;
}

engine::Routine ResourceManager::RefreshMainBundleAsync(std::string bundleVersion) {
    if (Setting::instance().NotUseServerBundle) {
        // Releases the loads waiting for a catalogue; they go on with the shipped one.
        isCatalogLoaded = true;
        co_return;
    }
    // A second call during a refresh ends at once and does not wait for the first one's outcome.
    if (isCatalogLoading) co_return;
    isCatalogLoading = true;
    lastRefreshError_.clear();

    if (!cache_) cache_ = std::make_unique<BundleCache>(engine().device().UserDataFolder() / "bundle-cache");
    co_await engine::WaitUntil([this] { return cache_->IsReady(); });

    const std::filesystem::path catalogFilePath = CatalogFilePath();
    const std::string currentBundleUrl = CurrentBundleUrl(bundleVersion);
    const auto hashFetch = StartFetch(currentBundleUrl + ".hash");
    co_await engine::WaitUntil([f = hashFetch.get()] { return f->done; });
    if (!hashFetch->result.ok) {
        FailRefresh("ResourceManager: Catalog hash request failed (message=" + hashFetch->result.error + ")",
                    "hash request failed: " + hashFetch->result.error);
        co_return;
    }

    // Stays empty when there is no usable catalogue on the device, which forces the list download
    // below.
    std::optional<uint32_t> latestHash;
    {
        std::error_code ec;
        const bool exists = std::filesystem::is_regular_file(catalogFilePath, ec);
        // On failure file_size returns the largest possible value, which would pass the size test,
        // so ec is checked after it.
        if (exists && std::filesystem::file_size(catalogFilePath, ec) >= 8 && !ec) {
            std::string error;
            const auto cached = ReadFileBytes(catalogFilePath, error);
            const auto parsed = cached ? ParseRemoteCatalog(*cached, error) : std::nullopt;
            if (parsed) {
                latestHash = parsed->hash;
            } else if (error != kCatalogCorrupted) {
                std::filesystem::remove(catalogFilePath, ec);  // unreadable: fetch a fresh one
            }
        }
    }

    const std::string_view hashText(reinterpret_cast<const char*>(hashFetch->result.body.data()),
                                    hashFetch->result.body.size());
    const std::optional<uint32_t> announced = latestHash ? ParseHashText(hashText) : std::nullopt;
    // The list is fetched unless both hashes are known and equal. A cached 4021 and an answer of
    // "4021\n" skip it; an answer that is not a number does not.
    if (!(latestHash && announced && *announced == *latestHash)) {
        const auto listFetch = StartFetch(currentBundleUrl + ".list");
        co_await engine::WaitUntil([f = listFetch.get()] { return f->done; });
        if (!listFetch->result.ok) {
            FailRefresh("ResourceManager: Catalog request failed (message=" + listFetch->result.error + ")",
                        "catalogue request failed: " + listFetch->result.error);
            co_return;
        }
        std::string error;
        if (!WriteFileBytes(catalogFilePath, listFetch->result.body, error)) {
            FailRefresh("ResourceManager: Catalog load failed (message=" + error + ")", error);
            co_return;
        }
    }
    // localHash describes the catalogue that was on the device before this refresh. serverHash is
    // 0 when there was none to compare with or when the answer did not parse.
    localHash = latestHash;
    serverHash = announced.value_or(0);

    std::optional<BundleCatalogFile> catalog;
    {
        std::string error;
        // Whether just downloaded or kept from before, the catalogue is read back from the file,
        // so both cases pass through the same parsing.
        const auto bytes = ReadFileBytes(catalogFilePath, error);
        catalog = bytes ? ParseRemoteCatalog(*bytes, error) : std::nullopt;
        if (!catalog) {
            FailRefresh("ResourceManager: Catalog load failed (message=" + error + ")", "catalogue: " + error);
            co_return;
        }
    }

    const auto manifestFetch = StartFetch(currentBundleUrl);
    co_await engine::WaitUntil([f = manifestFetch.get()] { return f->done; });
    if (!manifestFetch->result.ok) {
        FailRefresh("ResourceManager: Main bundle request failed (message=" + manifestFetch->result.error + ")",
                    "manifest request failed: " + manifestFetch->result.error);
        co_return;
    }
    std::optional<BundleManifest> manifest;
    {
        std::string error;
        if (const auto bundle = AssetBundle::Open(std::move(manifestFetch->result.body), error)) {
            // The text is a view into the bundle, so it is parsed here while the bundle is still
            // in scope.
            if (const auto text = bundle->Find(BundleManifest::kAssetName, &error)) {
                manifest = BundleManifest::Parse(
                    std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), error);
            } else if (error.empty()) {
                error = "no \"AssetBundleManifest\" in the manifest bundle";
            }
        }
        if (!manifest) {
            FailRefresh("ResourceManager: Main bundle request failed (message=" + error + ")", "manifest: " + error);
            co_return;
        }
    }

    // Applied only once catalogue and manifest are both in hand, so a failed refresh leaves
    // the shipped catalogue exactly as it was.
    for (const CatalogEntry& entry : catalog->entries) {
        BundleData& bundle = GetOrCreateBundleData(entry.bundleName);
        // With version 3 shipped, a listed 3 leaves the record as it is, and a listed 4 makes it
        // remote and maps its assets again.
        if (bundle.Version >= entry.version) continue;  // a shipped bundle stays unless newer
        bundle.Size = entry.size;
        bundle.Version = entry.version;
        bundle.IsRemote = true;
        for (const std::string& key : entry.assetKeys) MapAsset(key, bundle);
    }
    for (const ManifestBundle& listed : manifest->bundles) {
        BundleData& bundle = GetOrCreateBundleData(listed.name);
        bundle.Hash = listed.hash;
        // Emptied first, or a repeated refresh would list each dependency twice. Hash and
        // dependencies are set for shipped bundles too, since both load paths walk Dependencies.
        bundle.Dependencies.clear();
        for (const std::string& dependency : listed.dependencies)
            bundle.Dependencies.push_back(&GetOrCreateBundleData(dependency));
    }
    isCatalogLoading = false;
    isCatalogLoaded = true;
}

// Takes the path by value, as it is needed again after the waits. The callback gets nullopt for an
// unknown path or a bundle that did not open.
engine::Routine ResourceManager::LoadBytesAsync(std::string path, BytesCallback callback) {
    co_await engine::WaitUntil([this] { return isCatalogLoaded; });
    BundleData* bundle = Lookup(path);
    if (!bundle) {
        if (callback) callback(std::nullopt);
        co_return;
    }
    if (!bundle->AssetBundle) co_await LoadBundleInternal(bundle, nullptr);
    // LoadedBytes looks the path up afresh, because other calls may have overwritten keyBuffer_
    // during the wait.
    if (callback) callback(LoadedBytes(path));
}

engine::Routine ResourceManager::LoadBundleInternal(BundleData* bundle, std::vector<BundleData*>* loadingBundles) {
    co_await engine::WaitUntil([this] { return isCatalogLoaded; });
    if (bundle->AssetBundle) co_return;
    // Another routine is loading this bundle: wait for it instead of loading twice. That load may
    // have failed, so callers still have to check AssetBundle afterwards.
    if (bundle->IsLoading) {
        co_await engine::WaitUntil([bundle] { return !bundle->IsLoading; });
        co_return;
    }
    // Set with no co_await since the test above, so two routines cannot both start loading the
    // same bundle.
    bundle->IsLoading = true;
    std::vector<BundleData*> ownList;
    if (!loadingBundles) {
        ownList.push_back(bundle);  // a cycle back to this bundle ends here
        // The nested calls share this list by pointer. It lives in this routine's frame, which
        // lasts until they finish because each one is awaited.
        loadingBundles = &ownList;
    }
    for (BundleData* dependency : bundle->Dependencies) {
        // A dependency that is already loading is skipped, not awaited; two routines loading
        // bundles that depend on each other would otherwise wait for one another forever.
        if (dependency->AssetBundle || dependency->IsLoading) continue;
        if (std::find(loadingBundles->begin(), loadingBundles->end(), dependency) != loadingBundles->end()) continue;
        loadingBundles->push_back(dependency);
        co_await LoadBundleInternal(dependency, loadingBundles);
    }

    if (!bundle->IsRemote) {
        LoadShippedBundle(*bundle);
    } else if (cache_ && cache_->IsCached(bundle->Name, bundle->Hash)) {
        std::string error;
        auto bytes = cache_->Load(bundle->Name, bundle->Hash, error);
        if (!bytes) {
            engine().log().Error("ResourceManager: Bundle load failed (error=", error, ")");
        } else if (!OpenRemoteBundle(*bundle, std::move(*bytes), true)) {
            cache_->Remove(bundle->Name, bundle->Hash);  // damaged copy: download it next time
        }
    } else {
        if (downloadOverlay_) downloadOverlay_(true);
        // The bundle's own version is part of the address: version 7 of "ui/menu" is fetched from
        // bundleUrl plus "/7/ui/menu".
        const auto fetch = StartFetch(bundleUrl + "/" + std::to_string(bundle->Version) + "/" + UrlPath(bundle->Name));
        co_await engine::WaitUntil([f = fetch.get()] { return f->done; });
        // Taken down before the result is looked at, so a failed download does not leave it up.
        if (downloadOverlay_) downloadOverlay_(false);
        if (!fetch->result.ok) {
            engine().log().Error("ResourceManager: Bundle load failed (error=", fetch->result.error, ")");
        } else {
            OpenRemoteBundle(*bundle, std::move(fetch->result.body), false);
        }
    }
    // Reached after success and failure alike, since the waiters above poll this flag. After a
    // failure AssetBundle is still null, so a later request tries again.
    bundle->IsLoading = false;
}

bool ResourceManager::LoadShippedBundle(BundleData& bundle) {
    std::string error;
    auto loaded = AssetBundle::Load(packagedFolder_ / bundle.Name, error);
    if (!loaded) {
        engine().log().Error("ResourceManager: Bundle load failed (error=", error, ")");
        // Kept for WhyNotLoaded, which adds it to its message.
        bundle.LoadError = error;
        return false;
    }
    bundle.AssetBundle = std::make_unique<AssetBundle>(std::move(*loaded));
    return true;
}

// Checks the content, opens it and, for a download, stores it. Nothing is assigned to the bundle
// until all checks have passed. Without a hash the comparison is skipped and the bundle is not
// cached.
bool ResourceManager::OpenRemoteBundle(BundleData& bundle, std::vector<uint8_t> bytes, bool fromCache) {
    std::string error;
    // The manifest's hash names this exact file; anything else is a damaged or wrong download.
    if (!bundle.Hash.IsZero() && Hash128::Of(bytes) != bundle.Hash) {
        engine().log().Error("ResourceManager: Bundle load failed (error=", bundle.Name,
                             ": content does not match its hash)");
        return false;
    }
    std::vector<uint8_t> copy;
    // Open takes the bytes over, so the cache needs a copy made beforehand. It is stored only
    // after VerifyAll, which keeps a download that fails there out of the cache.
    if (!fromCache && !bundle.Hash.IsZero()) copy = bytes;
    auto opened = AssetBundle::Open(std::move(bytes), error);
    if (!opened || !opened->VerifyAll(error)) {
        engine().log().Error("ResourceManager: Bundle load failed (error=", bundle.Name, ": ", error, ")");
        return false;
    }
    // A failed store costs another download later, but the bundle itself is still used.
    if (!copy.empty() && cache_ && !cache_->Store(bundle.Name, bundle.Hash, copy, error))
        engine().log().Warning("ResourceManager: bundle ", bundle.Name, " not cached (", error, ")");
    bundle.AssetBundle = std::make_unique<AssetBundle>(std::move(*opened));
    return true;
}

void ResourceManager::UnloadAll() {
    for (auto& [name, bundle] : bundleCatalog) bundle->Unload();
    assetCatalog.clear();
    stemKeys_.clear();
    // Cleared last, because it owns the records that assetCatalog points to.
    bundleCatalog.clear();
}

void ResourceManager::OnDestroy() {
    // Goes first: its destructor joins the worker and drops answers still on their way, so no
    // fetch completes while the maps are being emptied.
    downloader_.reset();
    // Detaches the asset source only if it is still this manager's own; one set by someone else
    // stays.
    if (engine().assets() == &assetSource_) engine().SetAssets(nullptr);
    UnloadAll();
}

}  // namespace zuli
