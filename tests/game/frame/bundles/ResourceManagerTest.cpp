/*
 * Checks how the resource manager starts from a local catalogue, finds assets by path and loads
 * bundles with their dependencies. Most tests ship small bundles, write the catalogue, run
 * Initialize and then compare what the loads deliver. Others leave the catalogue out or damage a
 * file, and expect a log line and empty answers rather than a hang. Two ways of loading are told
 * apart throughout: LoadText goes through the callback and may load a bundle, while LoadAsset sees
 * just what is already loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AssetSource.h"
#include "tests/game/frame/bundles/ResourceFixture.h"

using namespace zuli;

namespace {

class ResourceManagerTest : public testkit::ResourceFixture {};

TEST_F(ResourceManagerTest, ShippedCatalogueCountsAsLoadedAndLoadsBundlesOnDemand) {
    Ship("tables.bundle", {{"Tables/speedFile.txt", "1,0,300"}, {"Tables/defineFile.txt", "1,100"}});
    WriteCatalog();
    // Initialize is started without Run, so no frame is pumped before the checks below; a start-up
    // that needed a later frame would fail them.
    ResourceManager& manager = Manager();
    manager.StartRoutine(manager.Initialize());
    // With the server switched off the whole start-up finishes within the frame.
    EXPECT_TRUE(manager.isCatalogLoaded);
    EXPECT_FALSE(manager.isCatalogLoading);
    EXPECT_FALSE(manager.bundleCatalog.at("tables.bundle")->IsRemote);
    EXPECT_FALSE(std::filesystem::exists(home / "catalog.dat"));

    EXPECT_FALSE(manager.LoadAsset<TextAsset>("Tables/speedFile.txt")) << "LoadAsset never loads a bundle";
    EXPECT_EQ(LoadText("Tables/speedFile.txt"), "1,0,300");
    // Loading speedFile.txt opened the bundle that also holds defineFile.txt, so the synchronous
    // call now finds it.
    ASSERT_TRUE(manager.LoadAsset<TextAsset>("Tables/defineFile.txt"));
    EXPECT_EQ(manager.LoadAsset<TextAsset>("Tables/defineFile.txt")->text, "1,100");
}

TEST_F(ResourceManagerTest, PathsIgnoreCaseAndBackslashes) {
    Ship("ui.bundle", {{"Prefab/UI/HeadUp.json", "{}"}, {"Art/Item/Coin.svg", "<svg/>"}});
    WriteCatalog();
    ASSERT_TRUE(Run(Manager().Initialize()));
    // A path matches whatever its case and slashes, with or without its extension:
    // "prefab\\UI\\headup" finds "Prefab/UI/HeadUp.json". The two checks after the loop set the
    // limits, as a part of the name or a different extension finds nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"Prefab/UI/HeadUp.json", "{}"},   {"prefab\\ui\\HEADUP.JSON", "{}"}, {"PREFAB/ui\\headup.json", "{}"},
        {"Prefab/UI/HeadUp", "{}"},        {"prefab\\UI\\headup", "{}"},      {"Art/Item/Coin.svg", "<svg/>"},
        {"art\\item\\coin", "<svg/>"},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(LoadText(path), text) << path;
    EXPECT_EQ(LoadText("Prefab/UI/Head"), std::nullopt);
    EXPECT_EQ(LoadText("Prefab/UI/HeadUp.txt"), std::nullopt);
}

// Nothing is shipped, so the packaged folder is empty. Initialize must still end, and a load must
// call back exactly once with no asset, or a caller waiting for the answer would be stuck.
TEST_F(ResourceManagerTest, MissingLocalCatalogueWarnsAndEveryLoadAnswersNone) {
    ASSERT_TRUE(Run(Manager().Initialize()));
    EXPECT_TRUE(log->Has("ResourceManager: Local bundle data not found, then skipped.")) << log->All();
    int calls = 0;
    EXPECT_EQ(LoadText("Tables/speedFile.txt", &calls), std::nullopt);
    EXPECT_EQ(calls, 1);
}

TEST_F(ResourceManagerTest, LocalCatalogueWithWrongMagicIsRejectedAndLeavesItEmpty) {
    Ship("tables.bundle", {{"Tables/speedFile.txt", "1"}});
    std::vector<uint8_t> bytes = WriteLocalCatalog(shipped);
    // The bundle on disk stays intact; spoiling the first byte of the catalogue alone is enough
    // for none of its entries to be taken over.
    bytes[0] = 0;
    testkit::WriteFile(packaged / "android.local.list", bytes);
    ASSERT_TRUE(Run(Manager().Initialize()));
    EXPECT_TRUE(log->Has("ResourceManager: Local catalog load failed (message=Inner data is corrupted)")) << log->All();
    EXPECT_TRUE(Manager().assetCatalog.empty());
    EXPECT_EQ(LoadText("Tables/speedFile.txt"), std::nullopt);
}

TEST_F(ResourceManagerTest, LaterEntryForTheSameKeyWins) {
    Ship("old.bundle", {{"Tables/speedFile.txt", "old"}});
    Ship("new.bundle", {{"Tables/speedFile.txt", "new"}});
    WriteCatalog();
    ASSERT_TRUE(Run(Manager().Initialize()));
    EXPECT_EQ(LoadText("tables/SPEEDFILE.txt"), "new");
    EXPECT_FALSE(Manager().bundleCatalog.at("old.bundle")->AssetBundle);
}

TEST_F(ResourceManagerTest, CyclicDependenciesLoadOnceWithoutEndlessRecursion) {
    Ship("a.bundle", {{"A.txt", "a"}});
    Ship("b.bundle", {{"B.txt", "b"}});
    Ship("c.bundle", {{"C.txt", "c"}});
    WriteCatalog();
    ResourceManager& manager = Manager();
    ASSERT_TRUE(Run(manager.Initialize()));
    BundleData& a = manager.GetOrCreateBundleData("a.bundle");
    BundleData& b = manager.GetOrCreateBundleData("B.BUNDLE");  // names ignore case
    BundleData& c = manager.GetOrCreateBundleData("c.bundle");
    // Links set by hand, as Ship records none: a needs b and c, b needs a and itself, c needs b.
    // Loading a therefore comes back to bundles whose load has already begun, and must neither
    // start them again nor wait for them for ever.
    a.Dependencies = {&b, &c};
    b.Dependencies = {&a, &b};
    c.Dependencies = {&b};

    EXPECT_EQ(LoadText("A.txt"), "a");
    EXPECT_TRUE(a.AssetBundle && b.AssetBundle && c.AssetBundle);
    EXPECT_FALSE(a.IsLoading || b.IsLoading || c.IsLoading);
    // Still three, so "B.BUNDLE" found the existing entry instead of creating a fourth.
    EXPECT_EQ(manager.bundleCatalog.size(), 3u);
    EXPECT_EQ(manager.LoadAsset<TextAsset>("C.txt")->text, "c");
}

TEST_F(ResourceManagerTest, TwoLoadsOfOneBundleBothAnswer) {
    Ship("tables.bundle", {{"Tables/a.txt", "A"}, {"Tables/b.txt", "B"}});
    WriteCatalog();
    ResourceManager& manager = Manager();
    ASSERT_TRUE(Run(manager.Initialize()));
    std::vector<std::string> answers;
    // Both requests are made before the engine is pumped, so neither can count on the other having
    // finished. The answers must come in the order of the requests.
    for (const char* path : {"Tables/a.txt", "Tables/b.txt"})
        manager.LoadAssetCallback<TextAsset>(path, [&](std::optional<TextAsset> t) { answers.push_back(t ? t->text : "none"); });
    ASSERT_TRUE(testkit::PumpUntil(*engine, [&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"A", "B"}));
}

TEST_F(ResourceManagerTest, DamagedShippedBundleGivesNoneAndALogLine) {
    Ship("tables.bundle", {{"Tables/speedFile.txt", "1,0,300"}});
    WriteCatalog();
    std::string error;
    auto bytes = ReadFileBytes(packaged / "tables.bundle", error);
    (*bytes)[30] ^= 0xFF;  // inside the table of contents
    // Flipping bits leaves the file size as the catalogue states it, so the damage has to be
    // noticed from the content.
    testkit::WriteFile(packaged / "tables.bundle", *bytes);
    ASSERT_TRUE(Run(Manager().Initialize()));
    EXPECT_EQ(LoadText("Tables/speedFile.txt"), std::nullopt);
    bool logged = false;
    // Compares the start of the line alone, because the error text that follows is left open.
    for (const std::string& line : log->lines)
        logged |= line.rfind("ResourceManager: Bundle load failed (error=", 0) == 0;
    EXPECT_TRUE(logged) << log->All();
}

TEST_F(ResourceManagerTest, EngineReadsArtFontsAndTemplatesThroughTheAssetSource) {
    Ship("art.bundle", {{"Art/Coin.svg", "<svg/>"}});
    Ship("fonts.bundle", {{"Fonts/DejaVuSans.ttf", std::string(5000, 'F')}});
    Ship("ui.bundle", {{"Prefab/UI/HeadUp.json", "{\"name\":\"HeadUp\"}"}});
    WriteCatalog();
    ResourceManager& manager = Manager();
    ASSERT_TRUE(Run(manager.Initialize()));
    // The dependency is set by hand so that reading the template has to bring art.bundle along.
    manager.GetOrCreateBundleData("ui.bundle").Dependencies = {&manager.GetOrCreateBundleData("art.bundle")};
    engine->SetAssets(&manager.assetSource());
    const engine::AssetSource& assets = *engine->assets();

    EXPECT_TRUE(assets.Exists("Art/Coin.svg"));
    EXPECT_FALSE(assets.Exists("Art/Missing.svg"));
    EXPECT_FALSE(assets.Read("Art/Missing.svg"));
    ASSERT_TRUE(assets.Read("Prefab/UI/HeadUp"));
    EXPECT_TRUE(manager.bundleCatalog.at("art.bundle")->AssetBundle) << "its dependency came with it";
    EXPECT_EQ(assets.Read("fonts/dejavusans.ttf")->size(), 5000u);

    // From here on manager and assets refer to destroyed objects and must not be used; the engine
    // must have dropped its pointer by itself.
    MonoSingletonGroup::DestroyImmediate();
    EXPECT_EQ(engine->assets(), nullptr) << "a destroyed manager leaves no dangling source";
}

TEST_F(ResourceManagerTest, UrlDropsOneTrailingSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn.example/zuli/", "https://cdn.example/zuli"},
        {"https://cdn.example/zuli", "https://cdn.example/zuli"},
        {"", ""},
    };
    // The platform folder is joined with a slash of its own, so "zuli/" and "zuli" both end in
    // "zuli/android", and an empty value gives "/android".
    for (const auto& [value, directory] : cases) {
        Manager().SetURL(value);
        EXPECT_EQ(Manager().URL(), directory);
        EXPECT_EQ(Manager().bundleUrl, std::string(directory) + "/android");
    }
}

}  // namespace
