/*
 * Exercises the desktop device with its outside effects redirected: the fixture records opened
 * URLs instead of launching anything, collects warnings from the logger, and points the data
 * folder at a temporary path. Tests change the device through its setters and then check return
 * values, recorded URLs, warning counts and folders on disk. The URL filter, the default folder
 * choice and the locale parser need no device, so they run from tables of inputs and expected
 * results.
 */
#include "engine/platform/DesktopDevice.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_hints.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/LocaleName.h"
#include "engine/platform/Logger.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
protected:
    DeviceTest()
        : logger([this](LogLevel level, std::string_view text) {
              if (level >= LogLevel::Warning) warnings.emplace_back(text);
          }),
          folder(fs::temp_directory_path() /
                 ("zuli-device-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          device(logger, folder / "data") {
        device.SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return openerSucceeds;
        });
    }
    ~DeviceTest() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    std::vector<std::string> warnings;
    std::vector<std::string> opened;
    bool openerSucceeds = true;
    // logger and folder are declared ahead of device because members are built in declaration
    // order and device takes both in its constructor. warnings stands before logger, so the vector
    // exists whenever the callback can run.
    Logger logger;
    fs::path folder;
    DesktopDevice device;
};

TEST(OpenableUrlTest, OnlyHttpAndHttpsWithAHost) {
    struct Case {
        std::string url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c&d=%20", true},
        {"", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"httpx://example.com", false},
        {"https:example.com", false},
        {" https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/\x7f", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableURL(c.url), c.openable) << c.url;
}

TEST_F(DeviceTest, OpenUrlPassesOnlyWebAddresses) {
    EXPECT_TRUE(device.OpenURL("https://example.com/privacy"));
    EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(device.OpenURL("market://details?id=x"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy"}));
    EXPECT_EQ(warnings.size(), 2u);

    // The address passes the filter here, so false and the third warning come from the failing
    // opener.
    openerSucceeds = false;
    EXPECT_FALSE(device.OpenURL("https://example.com"));
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(DeviceTest, UserDataFolderIsTheOverrideAndIsCreatedWhenAskedFor) {
    EXPECT_FALSE(fs::exists(folder / "data"));
    EXPECT_EQ(device.UserDataFolder(), folder / "data");
    EXPECT_TRUE(fs::is_directory(folder / "data"));

    device.SetUserDataFolder(folder / "other" / "nested");
    EXPECT_EQ(device.UserDataFolder(), folder / "other" / "nested");
    EXPECT_TRUE(fs::is_directory(folder / "other" / "nested"));

    // Removing the folder and asking again shows that creation happens on request, not once when
    // the path is set.
    fs::remove_all(folder / "other");
    device.UserDataFolder();
    EXPECT_TRUE(fs::is_directory(folder / "other" / "nested"));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DeviceTest, UncreatableUserDataFolderIsReported) {
    // The fixture names folder without creating it. With a plain file as its parent, data cannot
    // become a directory; the path is still returned, with one warning.
    fs::create_directories(folder);
    { std::ofstream(folder / "file"); }
    device.SetUserDataFolder(folder / "file" / "data");
    EXPECT_EQ(device.UserDataFolder(), folder / "file" / "data");
    EXPECT_EQ(warnings.size(), 1u);
}

TEST(DefaultUserDataFolderTest, FollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // Relative or empty XDG values count as unset, and with no home either the result is a
    // relative path.
    const Case cases[] = {
        {"/data", "/home/u", "/data/app"},
        {"relative/data", "/home/u", "/home/u/.local/share/app"},
        {"", "/home/u", "/home/u/.local/share/app"},
        {nullptr, "/home/u", "/home/u/.local/share/app"},
        {nullptr, nullptr, "app-data"},
        {"", "", "app-data"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopDevice::DefaultUserDataFolder(c.xdg, c.home, "app"), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST_F(DeviceTest, ClockCanBeReplaced) {
    // 30 years of 365 days is 10950 days after the epoch, long past, so the real clock restored by
    // SetClock(nullptr) must read later.
    auto start = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 30));
    auto now = start;
    device.SetClock([&] { return now; });
    EXPECT_EQ(device.Now(), start);
    now += std::chrono::hours(25);
    EXPECT_EQ(device.Now() - start, std::chrono::hours(25));
    device.SetClock(nullptr);
    EXPECT_GT(device.Now(), start);
}

TEST_F(DeviceTest, ReachabilityAndQuitAreFlags) {
    EXPECT_TRUE(device.IsNetworkReachable());
    device.SetNetworkReachable(false);
    EXPECT_FALSE(device.IsNetworkReachable());

    EXPECT_FALSE(device.IsQuitRequested());
    device.RequestQuit();
    EXPECT_TRUE(device.IsQuitRequested());
}

TEST(LocaleNameTest, LanguageCodeAndTag) {
    struct Case {
        const char* locale;
        const char* language;
        const char* tag;
    };
    // Encoding and modifier are dropped and underscores become hyphens: zh_HK.UTF-8 gives the tag
    // zh-HK. For Chinese the language code carries a script, taken from an explicit one if present
    // (zh-Hans-TW stays zh-Hans) and else from the region; plain zh means zh-Hans.
    const Case cases[] = {
        {"ko_KR.UTF-8", "ko", "ko-KR"},
        {"en-US", "en", "en-US"},
        {"ja", "ja", "ja"},
        {"de_DE.UTF-8@euro", "de", "de-DE"},
        {"pt_BR", "pt", "pt-BR"},
        {"hi_IN", "hi", "hi-IN"},
        {"FR_fr", "fr", "fr-FR"},
        {"zh_TW", "zh-Hant", "zh-TW"},
        {"zh_HK.UTF-8", "zh-Hant", "zh-HK"},
        {"zh_CN", "zh-Hans", "zh-CN"},
        {"zh", "zh-Hans", "zh"},
        {"zh-Hant", "zh-Hant", "zh-Hant"},
        {"zh-Hans-TW", "zh-Hans", "zh-Hans-TW"},
        {"zh_Hant_HK", "zh-Hant", "zh-Hant-HK"},
        {"sr@latin", "sr", "sr"},
        {"fil_PH", "fil", "fil-PH"},
        {"C", "en", "en"},
        {"C.UTF-8", "en", "en"},
        {"POSIX", "en", "en"},
        {"", "en", "en"},
        {"12_34", "en", "en"},
    };
    for (const Case& c : cases) {
        LocaleName name = LocaleName::Parse(c.locale);
        EXPECT_EQ(name.LanguageCode(), c.language) << c.locale;
        EXPECT_EQ(name.Tag(), c.tag) << c.locale;
    }
}

TEST_F(DeviceTest, SystemLanguageComesFromSdlUnlessOverridden) {
    // SDL reads this hint as a comma-separated list of preferred locales; the device takes the
    // first.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "ja_JP,en_US");
    EXPECT_EQ(device.SystemLanguage(), "ja");
    EXPECT_EQ(device.SystemLocale(), "ja-JP");

    device.SetSystemLocale("zh_TW");
    EXPECT_EQ(device.SystemLanguage(), "zh-Hant");
    EXPECT_EQ(device.SystemLocale(), "zh-TW");

    device.SetSystemLocale("");
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "ko");
    EXPECT_EQ(device.SystemLanguage(), "ko");
    EXPECT_EQ(device.SystemLocale(), "ko");
    // Hints belong to the process, so this one is cleared for the tests that follow.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
}

}  // namespace
}  // namespace engine
