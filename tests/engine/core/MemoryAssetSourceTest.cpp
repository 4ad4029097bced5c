/*
 * Checks the asset source that keeps its files in memory: storing, replacing, counting reads,
 * clearing, and falling back to a second source for paths it doesn't hold itself.
 */
#include "engine/core/MemoryAssetSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Turns the bytes into a string for comparing and keeps a missing file apart from an empty one.
std::optional<std::string> Text(const AssetSource& source, std::string_view path) {
    auto bytes = source.Read(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

TEST(MemoryAssetSourceTest, ReadsWhatWasPutAndCountsTheReads) {
    MemoryAssetSource assets;
    assets.Put("UI/Popup.json", "{}");
    assets.Put("Art/dot.png", std::vector<uint8_t>{0x89, 'P', 'N', 'G'});
    EXPECT_EQ(Text(assets, "UI/Popup.json"), "{}");
    EXPECT_EQ(assets.Read("Art/dot.png")->size(), 4u);
    EXPECT_EQ(assets.Read("UI/Missing.json"), std::nullopt);
    // The failed read counts too: two hits and one miss make 3.
    EXPECT_EQ(assets.reads(), 3);
    assets.Put("UI/Popup.json", "{\"name\": \"Popup\"}");
    EXPECT_EQ(Text(assets, "UI/Popup.json"), "{\"name\": \"Popup\"}") << "a second Put replaces the file";
    assets.Clear();
    EXPECT_FALSE(assets.Exists("UI/Popup.json"));
}

TEST(MemoryAssetSourceTest, ItsOwnFilesStandInFrontOfTheFallback) {
    // Declared first so that it outlives assets, which is given its address.
    MemoryAssetSource content;
    content.Put("Prefab/Screen/Lobby.json", "shipped");
    content.Put("Art/Coin.svg", "<svg/>");
    MemoryAssetSource assets(&content);
    assets.Put("Prefab/Screen/Lobby.json", "the test's own");
    EXPECT_EQ(Text(assets, "Prefab/Screen/Lobby.json"), "the test's own");
    EXPECT_EQ(Text(assets, "Art/Coin.svg"), "<svg/>");
    EXPECT_TRUE(assets.Exists("Art/Coin.svg"));
    EXPECT_FALSE(assets.Exists("Art/Gem.svg"));
    // A path that neither source holds is still a plain miss.
    EXPECT_EQ(assets.Read("Art/Gem.svg"), std::nullopt);
}

}  // namespace
}  // namespace engine
