/*
 * Takes one small content folder through the whole delivery path: the bundle tool packs it and
 * writes the remote tree below the game server's data folder, the server starts on that folder,
 * and the resource manager loads a text back from the server's address. The tree has to exist
 * before the manager refreshes, and the address is known only once the server has started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "game/frame/utilities/PrefKeys.h"
#include "server/GameServer.h"
#include "tests/game/frame/bundles/ResourceFixture.h"

using namespace zuli;

namespace {

class GameServerContentTest : public testkit::ResourceFixture {};

// The game server serves the tree zuli-bundle --remote writes into its data folder, and the
// resource manager's remote path reads it from there.
TEST_F(GameServerContentTest, TheRemoteCatalogueAndBundlesComeFromOurOwnServer) {
    const auto content = testkit::FreshFolder("server-content");
    const auto built = testkit::FreshFolder("server-built");
    const auto data = testkit::FreshFolder("server-data");
    std::filesystem::create_directories(content / "Prefab" / "UI");
    testkit::WriteFile(content / "Prefab" / "UI" / "HeadUp.json", testkit::Bytes("{\"name\":\"Served\"}"));
    testkit::WriteFile(content / "Bundles.json", testkit::Bytes(R"({"version": 7, "bundles": [
        {"name": "ui/ui.bundle", "sources": [{"folder": "Prefab/UI"}]}]})"));
    std::string output;
    ASSERT_EQ(testkit::RunBundleTool("--content \"" + content.string() + "\" --out \"" + built.string() +
                                         "\" --remote \"" + (data / "content").string() + "\"",
                                     output),
              0)
        << output;

    server::GameServerOptions options;
    options.settings.dataDir = data;
    options.settings.contentDir = std::filesystem::path(std::getenv("ZULI_SOURCE_DIR")) / "content";
    options.logSink = [](std::string_view) {};
    std::string error;
    auto server = server::GameServer::Start(options, error);
    ASSERT_TRUE(server) << error;

    // SetUp of the fixture switched server bundles off, so this must come before Initialize.
    Setting::instance().NotUseServerBundle = false;
    engine->prefs().SetString(PrefKeys::DarkCdnUrl, server->Url() + "content/");
    ASSERT_TRUE(Run(Manager().Initialize()));
    ASSERT_TRUE(Manager().lastRefreshError().empty()) << Manager().lastRefreshError() << "\n" << log->All();
    EXPECT_EQ(LoadText("Prefab/UI/HeadUp"), "{\"name\":\"Served\"}");
    // The packaged folder stays empty here and 7 is the version in the layout, so this entry came
    // from the remote catalogue.
    EXPECT_EQ(Manager().bundleCatalog.at("ui/ui.bundle")->Version, 7);
}

}  // namespace
