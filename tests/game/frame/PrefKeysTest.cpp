/*
 * Checks what the preference keys read on a new installation and that a stored zero is told apart
 * from a missing value. Each test works on its own file, emptied before use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Logger.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/frame/utilities/PrefKeys.h"

namespace zuli {
namespace {

namespace fs = std::filesystem;

// Needs a running test, since current_test_info() is null outside one and supplies the folder
// name.
fs::path FreshPrefsFile() {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    // A folder per test: the tests run side by side.
    const fs::path folder = fs::path(build ? build : ".") / "test-home" / "prefkeys" /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run would otherwise turn a fresh installation into a used one.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder / "prefs.json";
}

TEST(PrefKeysTest, AFreshInstallationReadsTheDefaults) {
    engine::Logger logger;
    engine::PlayerPrefs prefs(FreshPrefsFile(), logger);
    EXPECT_EQ(prefs.GetInt(PrefKeys::Language, PrefKeys::LanguageDefault), -1);
    // GetInt gives 0 for an unanswered question too, so HasKey is what tells the two apart.
    EXPECT_FALSE(prefs.HasKey(PrefKeys::AgeOver13));
    EXPECT_EQ(prefs.GetInt(PrefKeys::AgeOver13), 0);
    EXPECT_EQ(prefs.GetInt(PrefKeys::Tutorial), 0);
    for (const char* slot : {PrefKeys::Slot1, PrefKeys::Slot2, PrefKeys::Slot3, PrefKeys::SlotTutorial})
        EXPECT_EQ(prefs.GetInt(slot), 0) << slot;
    EXPECT_EQ(prefs.GetFloat(PrefKeys::SoundVolumeBgm, PrefKeys::SoundVolumeBgmDefault), 0.5f);
    EXPECT_EQ(prefs.GetFloat(PrefKeys::SoundVolumeSe, PrefKeys::SoundVolumeSeDefault), 0.3f);
    EXPECT_EQ(prefs.GetString(PrefKeys::DarkCdnUrl), "");
}

TEST(PrefKeysTest, AMutedMusicStaysMutedAfterARestart) {
    engine::Logger logger;
    const fs::path file = FreshPrefsFile();
    {
        engine::PlayerPrefs prefs(file, logger);
        prefs.SetFloat(PrefKeys::SoundVolumeBgm, 0.0f);
        ASSERT_TRUE(prefs.Save());
    }
    // A second object on the same file plays the restart: it must return the saved 0.0, not the
    // 0.5 default.
    engine::PlayerPrefs prefs(file, logger);
    EXPECT_TRUE(prefs.HasKey(PrefKeys::SoundVolumeBgm));
    EXPECT_EQ(prefs.GetFloat(PrefKeys::SoundVolumeBgm, PrefKeys::SoundVolumeBgmDefault), 0.0f);
}

}  // namespace
}  // namespace zuli
