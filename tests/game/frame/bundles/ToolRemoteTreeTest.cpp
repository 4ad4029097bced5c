/*
 * Builds two small bundles with the bundle tool, serves the resulting tree from a test server and
 * loads the assets back through the resource manager. Data goes from hand-written content to the
 * tool's remote folder, from there file by file into the server, and on to the manager over its
 * URL. The server has to be filled and its address stored before the manager initialises, because
 * the refresh checked here happens by then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "game/frame/utilities/PrefKeys.h"
#include "tests/game/frame/bundles/ContentServer.h"
#include "tests/game/frame/bundles/ResourceFixture.h"

using namespace zuli;

namespace {

class ToolRemoteTreeTest : public testkit::ResourceFixture {};

// What zuli-bundle --remote writes is what the resource manager reads from a content server.
TEST_F(ToolRemoteTreeTest, ServedTreeRefreshesTheCatalogueAndLoadsBundlesWithDependencies) {
    const auto content = testkit::FreshFolder("content");
    const auto built = testkit::FreshFolder("built");
    const auto remote = testkit::FreshFolder("remote");
    std::filesystem::create_directories(content / "Prefab" / "UI");
    std::filesystem::create_directories(content / "Art");
    testkit::WriteFile(content / "Prefab" / "UI" / "HeadUp.json", testkit::Bytes("{\"name\":\"HeadUp\"}"));
    testkit::WriteFile(content / "Art" / "Coin.svg", testkit::Bytes("<svg/>"));
    // The two bundles name each other as dependencies, so loading has to cope with a cycle. The
    // version 4 comes back below as the path part in android/4/ and as the catalogue entry's
    // Version.
    testkit::WriteFile(content / "Bundles.json", testkit::Bytes(R"({"version": 4, "bundles": [
        {"name": "ui/ui.bundle", "sources": [{"folder": "Prefab/UI"}], "dependencies": ["art.bundle"]},
        {"name": "art.bundle", "sources": [{"folder": "Art"}], "dependencies": ["ui/ui.bundle"]}]})"));
    std::string output;
    ASSERT_EQ(testkit::RunBundleTool("--content \"" + content.string() + "\" --out \"" + built.string() +
                                         "\" --remote \"" + remote.string() + "\"",
                                     output),
              0)
        << output;

    testkit::ContentServer server;
    ASSERT_TRUE(server.running());
    for (const auto& file : std::filesystem::recursive_directory_iterator(remote)) {
        if (!file.is_regular_file()) continue;
        std::string error;
        // The key is the path relative to the remote folder with forward slashes, so it matches a
        // request path on Windows too.
        server.Put(file.path().lexically_relative(remote).generic_string(), *ReadFileBytes(file.path(), error));
    }
    Setting::instance().NotUseServerBundle = false;
    engine->prefs().SetString(PrefKeys::DarkCdnUrl, server.Url() + "/");
    ASSERT_TRUE(Run(Manager().Initialize()));
    ASSERT_TRUE(Manager().lastRefreshError().empty()) << Manager().lastRefreshError() << "\n" << log->All();

    EXPECT_EQ(LoadText("Prefab/UI/HeadUp"), "{\"name\":\"HeadUp\"}");
    EXPECT_EQ(Manager().LoadAsset<TextAsset>("Art/Coin.svg")->text, "<svg/>");
    // One hit each: neither the dependency cycle nor the later load of Coin.svg fetched a bundle
    // twice.
    EXPECT_EQ(server.Hits("android/4/ui/ui.bundle"), 1);
    EXPECT_EQ(server.Hits("android/4/art.bundle"), 1);
    EXPECT_EQ(Manager().bundleCatalog.at("art.bundle")->Version, 4);
}

}  // namespace
