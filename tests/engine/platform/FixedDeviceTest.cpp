/*
 * Checks a device whose answers come from its constructor and setters rather than from the
 * machine. The tests set a value and read it back; URLs that pass the web-address filter are noted
 * in a list that can be inspected, and the data folder is there on disk once it has been asked
 * for.
 */
#include "engine/platform/FixedDevice.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(FixedDeviceTest, ReportsWhatItIsGivenAndNothingOfTheMachine) {
    FixedDevice device("ko", "ko-KR");
    EXPECT_EQ(device.SystemLanguage(), "ko");
    EXPECT_EQ(device.SystemLocale(), "ko-KR");
    EXPECT_EQ(FixedDevice("de").SystemLocale(), "de") << "the locale defaults to the language";
    EXPECT_EQ(FixedDevice().SystemLanguage(), "en");

    EXPECT_EQ(device.Now(), std::chrono::system_clock::time_point{}) << "a clock standing still";
    const auto noon = std::chrono::system_clock::time_point{} + std::chrono::hours(12);
    device.SetNow(noon);
    EXPECT_EQ(device.Now(), noon);

    EXPECT_FALSE(device.IsNetworkReachable());
    device.SetNetworkReachable(true);
    EXPECT_TRUE(device.IsNetworkReachable());

    EXPECT_FALSE(device.IsQuitRequested());
    device.RequestQuit();
    EXPECT_TRUE(device.IsQuitRequested());
}

TEST(FixedDeviceTest, OpensNothingButNotesTheWebAddressesItWouldPassOn) {
    FixedDevice device;
    EXPECT_TRUE(device.OpenURL("https://example.com/help"));
    EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
    EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"https://example.com/help"}));
}

TEST(FixedDeviceTest, HasADataFolderOnlyWhenOneIsSetAndMakesItWhenAsked) {
    FixedDevice device;
    EXPECT_TRUE(device.UserDataFolder().empty());
    // The data level sits under a folder of its own so that removing parent_path() clears both.
    const fs::path folder = fs::temp_directory_path() / ("zuli-fixed-device-" + std::to_string(::getpid())) / "data";
    // Clearing leftovers first makes the is_directory check prove that the folder was created
    // during this test.
    fs::remove_all(folder.parent_path());
    device.SetUserDataFolder(folder);
    EXPECT_EQ(device.UserDataFolder(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
    fs::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace engine
