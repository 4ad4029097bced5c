/*
 * Drives the resource manager's remote refresh against a content server owned by the test. SetUp
 * ships version 2 of one bundle; tests publish others with a catalogue, its hash and a manifest,
 * start the manager, and then check the delivered texts and the paths the server was asked for.
 * The shipped and published texts differ, so a loaded text tells which copy won. Publishing, cache
 * files and preferences have to be in place before StartUp, because the refresh runs inside
 * Initialize.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "game/frame/bundles/BundleManifest.h"
#include "game/frame/bundles/Hash128.h"
#include "game/frame/utilities/PrefKeys.h"
#include "tests/game/frame/bundles/ContentServer.h"
#include "tests/game/frame/bundles/ResourceFixture.h"

using namespace zuli;

namespace {

constexpr const char* kHashPath = "android/1/android.hash";
constexpr const char* kListPath = "android/1/android.list";
constexpr const char* kManifestPath = "android/1/android";

// The shipped bundles plus a content server publishing newer ones.
class RemoteBundleTest : public testkit::ResourceFixture {
protected:
    struct RemoteBundle {
        std::string name;
        int version;
        Assets assets;
        std::vector<std::string> dependencies;
    };

    void SetUp() override {
        // The base turns server bundles off and makes the engine whose preferences are written
        // below, so it has to run first.
        ResourceFixture::SetUp();
        ASSERT_TRUE(server.running());
        Setting::instance().NotUseServerBundle = false;
        engine->prefs().SetString(PrefKeys::DarkCdnUrl, server.Url());
        // Version 2 is the mark to beat: a published version 3 replaces this bundle, while a
        // published version 2 leaves it in use.
        Ship("tables.bundle", {{"Tables/speedFile.txt", "shipped speed"}, {"Tables/defineFile.txt", "shipped define"}}, 2);
        WriteCatalog();
    }

    // Publishes the bundles, their manifest and a catalogue with its hash.
    void Publish(const std::vector<RemoteBundle>& bundles) {
        BundleCatalogFile catalog;
        BundleManifest manifest;
        for (const RemoteBundle& b : bundles) {
            const std::vector<uint8_t> bytes = BundleOf(b.assets);
            // The version is a folder in the path, so tables.bundle at version 3 is served as
            // android/3/tables.bundle.
            server.Put("android/" + std::to_string(b.version) + "/" + b.name, bytes);
            CatalogEntry entry{b.name, static_cast<uint32_t>(bytes.size()), b.version, {}};
            for (const auto& [path, text] : b.assets) entry.assetKeys.push_back(Key(path));
            catalog.entries.push_back(std::move(entry));
            // The manifest takes the hash of the very bytes served. A test that later puts other
            // bytes under the same path gets a mismatch.
            manifest.bundles.push_back({b.name, Hash128::Of(bytes), b.dependencies});
        }
        // Computed after the last entry is added and stored before the catalogue is written out,
        // so that the published list and the hash file agree.
        catalog.hash = CatalogEntriesHash(catalog.entries);
        hash = catalog.hash;
        list = WriteRemoteCatalog(catalog);
        server.Put(kListPath, list);
        // The text ends in a newline, which the manager has to accept when it reads the number.
        server.Put(kHashPath, testkit::Bytes(std::to_string(catalog.hash) + "\n"));
        // The manifest is served as a bundle of its own, with its JSON as the single asset.
        server.Put(kManifestPath, testkit::MakeBundle({{std::string(BundleManifest::kAssetName), manifest.ToJson()}}));
    }

    // One bundle that beats the shipped version and one that exists only on the server.
    void PublishDefault() {
        Publish({{"tables.bundle", 3, {{"Tables/speedFile.txt", "remote speed"}}, {}},
                 {"art.bundle", 1, {{"Art/Coin.svg", "<svg id='coin'/>"}}, {}}});
    }

    bool StartUp() {
        ResourceManager& manager = Manager();
        // Set before Initialize, so that the first change of the overlay is recorded too.
        manager.SetDownloadOverlay([this](bool shown) { overlay.push_back(shown); });
        return Run(manager.Initialize());
    }

    bool Logged(std::string_view prefix) const {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test. It serves messages whose ending varies.
        for (const std::string& line : log->lines)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }

    testkit::ContentServer server;
    // The exact catalogue bytes published last, used to compare with catalog.dat or to plant it as
    // a cache.
    std::vector<uint8_t> list;
    uint32_t hash = 0;
    // Every overlay change in order; one download shows up as true, then false.
    std::vector<bool> overlay;
};

TEST_F(RemoteBundleTest, HashMissDownloadsTheCatalogueAndKeepsIt) {
    PublishDefault();
    ASSERT_TRUE(StartUp());
    ResourceManager& manager = Manager();
    EXPECT_TRUE(manager.isCatalogLoaded);
    EXPECT_FALSE(manager.isCatalogLoading);
    EXPECT_EQ(server.Hits(kHashPath), 1);
    EXPECT_EQ(server.Hits(kListPath), 1);
    EXPECT_EQ(server.Hits(kManifestPath), 1);
    std::string error;
    EXPECT_EQ(ReadFileBytes(home / "catalog.dat", error), list) << "written as it came";
    // Home was empty at the start, so there was no cached catalogue to take a local hash from.
    EXPECT_EQ(manager.localHash, std::nullopt);
    EXPECT_EQ(manager.serverHash, 0u) << "the hash text is read only against a cached catalogue";
    EXPECT_TRUE(manager.lastRefreshError().empty()) << manager.lastRefreshError();

    // Version 3 beats the shipped version 2; the key it does not list stays shipped.
    EXPECT_EQ(LoadText("Tables/speedFile.txt"), "remote speed");
    // Version 3 lists only speedFile, and keys are not merged across versions, so defineFile is
    // gone even though version 2 had it.
    EXPECT_EQ(LoadText("Tables/defineFile.txt"), std::nullopt) << "the shipped bundle was replaced as a whole";
    EXPECT_EQ(server.Hits("android/3/tables.bundle"), 1);
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
}

TEST_F(RemoteBundleTest, HashHitSkipsTheCatalogueDownload) {
    PublishDefault();
    // Written after SetUp, which empties the home folder, and before StartUp, which reads it.
    testkit::WriteFile(home / "catalog.dat", list);
    ASSERT_TRUE(StartUp());
    ResourceManager& manager = Manager();
    EXPECT_TRUE(manager.isCatalogLoaded);
    EXPECT_EQ(server.Hits(kHashPath), 1);
    EXPECT_EQ(server.Hits(kListPath), 0);
    EXPECT_EQ(manager.localHash, hash);
    EXPECT_EQ(manager.serverHash, hash);
    EXPECT_EQ(LoadText("Art/Coin.svg"), "<svg id='coin'/>");
}

TEST_F(RemoteBundleTest, StaleOrDamagedCacheIsDownloadedAgain) {
    PublishDefault();
    BundleCatalogFile older;
    // Off by one from the published hash, so this catalogue is well formed but out of date. The
    // other cases cannot be read as a catalogue.
    older.hash = hash + 1;
    const std::vector<uint8_t> stale = WriteRemoteCatalog(older);
    const std::vector<uint8_t> notDeflate = testkit::Bytes("this is not a catalogue at all");
    std::vector<uint8_t> cut = list;
    cut.resize(cut.size() - 5);
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"older hash", stale}, {"not deflate", notDeflate}, {"cut short", cut}, {"three bytes", {1, 2, 3}}};
    for (const auto& [what, cached] : cases) {
        // Each round needs an empty home folder and a new engine. The closing TearDown by the test
        // framework pairs with the last SetUp made here.
        TearDown();
        SetUp();
        PublishDefault();
        testkit::WriteFile(home / "catalog.dat", cached);
        // The server is a member and lives through all rounds, so its count is compared with the
        // value before this start.
        const int listHits = server.Hits(kListPath);
        ASSERT_TRUE(StartUp()) << what;
        EXPECT_TRUE(Manager().isCatalogLoaded) << what;
        EXPECT_EQ(server.Hits(kListPath), listHits + 1) << what;
        std::string error;
        EXPECT_EQ(ReadFileBytes(home / "catalog.dat", error), list) << what;
        EXPECT_EQ(LoadText("Tables/speedFile.txt"), "remote speed") << what;
    }
}

TEST_F(RemoteBundleTest, FailedRefreshSaysWhyAndFallsBackToTheShippedBundles) {
    struct Case {
        const char* what;
        const char* missing;  // the path the server stops serving
        const char* logged;
    };
    const Case cases[] = {
        {"hash", kHashPath, "ResourceManager: Catalog hash request failed (message=HTTP 404)"},
        {"catalogue", kListPath, "ResourceManager: Catalog request failed (message=HTTP 404)"},
        {"manifest", kManifestPath, "ResourceManager: Main bundle request failed (message=HTTP 404)"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // Publishes all paths again, which also restores the one removed in the previous round.
        PublishDefault();
        server.Remove(c.missing);
        // Initialize has to run to its end even though a request failed; the failure shows in the
        // log and in lastRefreshError.
        ASSERT_TRUE(StartUp()) << c.what;
        ResourceManager& manager = Manager();
        EXPECT_TRUE(log->Has(c.logged)) << c.what << "\n" << log->All();
        EXPECT_FALSE(manager.isCatalogLoading) << c.what;
        EXPECT_FALSE(manager.lastRefreshError().empty()) << c.what;
        EXPECT_TRUE(manager.isCatalogLoaded) << c.what << ": loads must not wait forever";
        // Version 3 does not list defineFile, so this text can come only from the shipped version
        // 2.
        EXPECT_EQ(LoadText("Tables/defineFile.txt"), "shipped define") << c.what;
    }
}

TEST_F(RemoteBundleTest, UnreachableServerFallsBackToTheShippedBundles) {
    // Replaces the address stored by SetUp. The wording of a connection error may vary, so only
    // the start of the log line is checked below.
    engine->prefs().SetString(PrefKeys::DarkCdnUrl, "http://127.0.0.1:1/cdn");
    ASSERT_TRUE(StartUp());
    EXPECT_TRUE(Logged("ResourceManager: Catalog hash request failed (message=")) << log->All();
    EXPECT_EQ(LoadText("Tables/speedFile.txt"), "shipped speed");
}

TEST_F(RemoteBundleTest, ServerSwitchedOffMakesNoRequest) {
    PublishDefault();
    Setting::instance().NotUseServerBundle = true;
    ResourceManager& manager = Manager();
    // Started without pumping the engine, so the next check holds only if the local refresh
    // finishes within this call.
    manager.StartRoutine(manager.Initialize());
    EXPECT_TRUE(manager.isCatalogLoaded) << "right after the local refresh";
    EXPECT_EQ(LoadText("Tables/speedFile.txt"), "shipped speed");
    EXPECT_EQ(server.TotalHits(), 0);
}

TEST_F(RemoteBundleTest, RemoteVersionNotHigherKeepsTheShippedBundle) {
    // The same version as the shipped one: a tie goes to the shipped bundle, and its remote file
    // is not requested.
    Publish({{"tables.bundle", 2, {{"Tables/speedFile.txt", "remote speed"}}, {}}});
    ASSERT_TRUE(StartUp());
    EXPECT_FALSE(Manager().bundleCatalog.at("tables.bundle")->IsRemote);
    EXPECT_EQ(LoadText("Tables/speedFile.txt"), "shipped speed");
    EXPECT_EQ(server.Hits("android/2/tables.bundle"), 0);
}

TEST_F(RemoteBundleTest, DownloadedBundlesAreCachedAndReusedByTheNextLaunch) {
    // Each bundle names the other as a dependency. Loading either must fetch both once and still
    // come to an end.
    Publish({{"ui.bundle", 1, {{"Prefab/UI/HeadUp.json", "{}"}}, {"art.bundle"}},
             {"art.bundle", 1, {{"Art/Coin.svg", "<svg/>"}}, {"ui.bundle"}}});  // a cycle
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(LoadText("Prefab/UI/HeadUp"), "{}");
    EXPECT_TRUE(Manager().bundleCatalog.at("art.bundle")->AssetBundle) << "its dependency came first";
    // The bundle is already open, so the synchronous load answers without pumping.
    EXPECT_EQ(Manager().LoadAsset<TextAsset>("Art/Coin.svg")->text, "<svg/>");
    EXPECT_EQ(server.Hits("android/1/ui.bundle"), 1);
    EXPECT_EQ(server.Hits("android/1/art.bundle"), 1);

    // The next launch finds both in the cache: no download and no overlay.
    MonoSingletonGroup::DestroyImmediate();
    // Only the singletons were destroyed: home keeps catalog.dat and the bundle cache, and the
    // server keeps its counts. A hit count that is still 1 therefore belongs to the first launch.
    // The overlay record is emptied so that it shows the second launch alone.
    overlay.clear();
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(LoadText("Art/Coin.svg"), "<svg/>");
    EXPECT_EQ(server.Hits("android/1/art.bundle"), 1);
    EXPECT_EQ(server.Hits(kListPath), 1) << "the catalogue's hash matched";
    EXPECT_TRUE(overlay.empty());
}

TEST_F(RemoteBundleTest, DownloadThatDoesNotMatchItsHashIsRefusedAndNotCached) {
    PublishDefault();
    // Put after publishing, so the manifest still holds the hash of the original. The new text is
    // exactly as long as the old one, which leaves the content as the difference.
    server.Put("android/1/art.bundle", BundleOf({{"Art/Coin.svg", "<svg id='evil'/>"}}));
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(LoadText("Art/Coin.svg"), std::nullopt);
    EXPECT_TRUE(Logged("ResourceManager: Bundle load failed (error=art.bundle: content does not match its hash)"))
        << log->All();
    // The flag has to be cleared after a failure, or the second load below would wait for a
    // download that is no longer running.
    EXPECT_FALSE(Manager().bundleCatalog.at("art.bundle")->IsLoading);
    EXPECT_FALSE(std::filesystem::exists(home / "bundle-cache" / "art.bundle"));

    server.Remove("android/1/art.bundle");  // a failed download later on
    EXPECT_EQ(LoadText("Art/Coin.svg"), std::nullopt);
    EXPECT_TRUE(Logged("ResourceManager: Bundle load failed (error=HTTP 404)")) << log->All();
}

TEST_F(RemoteBundleTest, BundleNamesAreEscapedInTheAddress) {
    // Left unescaped, the # would start a fragment and the ? a query, and the server would see a
    // shorter path.
    Publish({{"odd name#1?x=2.bundle", 1, {{"Art/Odd.svg", "<svg id='odd'/>"}}, {}}});
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(LoadText("Art/Odd.svg"), "<svg id='odd'/>");
    EXPECT_EQ(server.Hits("android/1/odd name#1?x=2.bundle"), 1) << "the whole name reached the server as a path";
}

}  // namespace
