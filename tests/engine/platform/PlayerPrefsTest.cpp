/*
 * Checks a typed key-value store kept in a JSON file: values live in memory, changes mark the
 * store dirty, and saving writes them out through a temporary file. Most tests write with one
 * instance and read with a new one on the same path, which proves the data came from disk. Others
 * plant damaged files or block the folder, then check that loading falls back to what is usable
 * and that a failed save loses nothing. Warnings are collected, and their exact number is part of
 * the expected behaviour.
 */
#include "engine/platform/PlayerPrefs.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Logger.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named after the process and the test, and a logger that keeps
// only warnings and worse. The logger must be declared after warnings, which its callback fills.
class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest()
        : logger([this](LogLevel level, std::string_view text) {
              if (level >= LogLevel::Warning) warnings.emplace_back(text);
          }) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("zuli-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        // Process ids are reused, so a folder left by an earlier run could otherwise supply stale
        // data.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.json";
    }
    ~PlayerPrefsTest() override {
        std::error_code ec;
        // One test takes away write permission, and without it the folder's contents could not be
        // removed. Doing it here also covers a test that stops early.
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }

    void WriteFile(const fs::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<std::string> warnings;
    Logger logger;
    fs::path folder;
    fs::path file;
};

TEST_F(PlayerPrefsTest, ValuesSurviveIntoANewInstance) {
    {
        PlayerPrefs prefs(file, logger);
        prefs.SetInt("Tutorial", 6);
        prefs.SetInt("min", INT_MIN);
        prefs.SetInt("max", INT_MAX);
        prefs.SetFloat("SOUND_VOL_BGM", 0.3f);
        // The smallest normal float, together with the exact comparisons below, requires that
        // floats are written with enough digits to come back bit for bit.
        prefs.SetFloat("tiny", 1.17549435e-38f);
        // Quotes and a newline must be escaped in JSON, and the three-byte UTF-8 character must
        // come back unchanged.
        prefs.SetString("DARK_CDN_URL", "https://cdn.example/\"x\"\n\xed\x95\x9c");
        prefs.SetString("empty", "");
        EXPECT_TRUE(prefs.IsDirty());
        EXPECT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.IsDirty());
    }
    PlayerPrefs prefs(file, logger);
    EXPECT_EQ(prefs.GetInt("Tutorial"), 6);
    EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
    EXPECT_EQ(prefs.GetFloat("SOUND_VOL_BGM"), 0.3f);
    EXPECT_EQ(prefs.GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(prefs.GetString("DARK_CDN_URL"), "https://cdn.example/\"x\"\n\xed\x95\x9c");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(warnings.empty());
    // A successful save leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(AtomicTempPath(file)));
}

TEST_F(PlayerPrefsTest, AKeyReadAsAnotherTypeGivesTheDefault) {
    PlayerPrefs prefs(file, logger);
    prefs.SetInt("i", 5);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "7");
    // Getters never convert between types here: the string "7" read as an int gives the default,
    // not 7.
    EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("i", "none"), "none");
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetString("f", "none"), "none");
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_EQ(prefs.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetInt("absent", -1), -1);
    EXPECT_EQ(prefs.GetInt("absent"), 0);

    // Writing another type replaces the key, and the type is kept across a save.
    prefs.SetFloat("i", 1.5f);
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
    ASSERT_TRUE(prefs.Save());
    PlayerPrefs reloaded(file, logger);
    EXPECT_EQ(reloaded.GetFloat("i"), 1.5f);
    EXPECT_EQ(reloaded.GetInt("i", -1), -1);
    EXPECT_EQ(reloaded.GetFloat("f"), 2.5f);
    EXPECT_EQ(reloaded.GetInt("f", -1), -1);
}

TEST_F(PlayerPrefsTest, DeletionsAreSaved) {
    {
        PlayerPrefs prefs(file, logger);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteKey("a");
        EXPECT_FALSE(prefs.HasKey("a"));
        // A deletion counts as a change; otherwise the next save would be skipped and the key
        // would return on reload.
        EXPECT_TRUE(prefs.IsDirty());
        ASSERT_TRUE(prefs.Save());
    }
    {
        PlayerPrefs prefs(file, logger);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("b"));
        ASSERT_TRUE(prefs.Save());
    }
    PlayerPrefs prefs(file, logger);
    EXPECT_FALSE(prefs.HasKey("b"));
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
    PlayerPrefs prefs(file, logger);
    // With nothing to write, Save succeeds without creating a file.
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(fs::exists(file));

    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // Removing the file makes any needless write visible, because the file would reappear.
    fs::remove(file);
    prefs.SetInt("a", 1);  // the same value is no change
    prefs.DeleteKey("never set");
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(prefs.SaveIfDirty());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PlayerPrefsTest, MissingFileMeansEmptyWithoutWarning) {
    PlayerPrefs prefs(folder / "not-there.json", logger);
    EXPECT_FALSE(prefs.HasKey("Language"));
    EXPECT_EQ(prefs.GetInt("Language", -1), -1);
    // A missing file is the normal state of a first run, unlike a damaged one, which does warn.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PlayerPrefsTest, UnreadableFilesMeanEmptyAndAreKeptAside) {
    std::string valid;
    {
        PlayerPrefs prefs(file, logger);
        prefs.SetInt("Tutorial", 9);
        prefs.SetString("s", "some text to cut in half");
        ASSERT_TRUE(prefs.Save());
        // Taken from a real save, so the torn case is a true file cut in half rather than a
        // made-up one.
        valid = ReadFile(file);
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The garbage case passes its length of 12 because it starts with a NUL, which would otherwise
    // end the string at once. A file with no version or an unknown one is rejected whole, even
    // though its entries look readable.
    const Case cases[] = {
        {"torn", valid.substr(0, valid.size() / 2)},
        {"garbage", std::string("\x00\xff\x13garbage\x80{", 12)},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"no version", R"({"int": {"a": 1}})"},
        {"future version", R"({"version": 99, "int": {"a": 1}})"},
    };
    for (const Case& c : cases) {
        // Warnings pile up across the loop, and each case must add exactly one.
        warnings.clear();
        WriteFile(file, c.bytes);
        PlayerPrefs prefs(file, logger);
        EXPECT_FALSE(prefs.HasKey("Tutorial")) << c.name;
        EXPECT_FALSE(prefs.HasKey("a")) << c.name;
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
        // The bad bytes are kept under the same name plus .corrupt. Every round uses that one
        // name, so a newer bad file replaces the older copy.
        fs::path aside = file;
        aside += ".corrupt";
        EXPECT_EQ(ReadFile(aside), c.bytes) << c.name;

        // Usable afterwards: the next save replaces the bad file.
        prefs.SetInt("Tutorial", 1);
        ASSERT_TRUE(prefs.Save()) << c.name;
        EXPECT_EQ(PlayerPrefs(file, logger).GetInt("Tutorial"), 1) << c.name;
    }
}

TEST_F(PlayerPrefsTest, UnusableEntriesAreSkippedAndTheRestKept) {
    // Each entry is judged alone: 3000000000 exceeds the int range, 1.5 is not an int, and 1e300
    // is beyond a float's range of about 3.4e38. A whole number such as 2 is still a valid float.
    WriteFile(file, R"({"version": 1,
        "int": {"ok": 3, "text": "x", "huge": 3000000000, "fraction": 1.5, "negative": -4},
        "float": {"half": 0.5, "whole": 2, "text": "y", "overflow": 1e300},
        "string": {"s": "t", "number": 3},
        "unknown": {"z": 1}})");
    PlayerPrefs prefs(file, logger);
    EXPECT_EQ(prefs.GetInt("ok"), 3);
    EXPECT_EQ(prefs.GetInt("negative"), -4);
    EXPECT_EQ(prefs.GetFloat("half"), 0.5f);
    EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
    EXPECT_EQ(prefs.GetString("s"), "t");
    for (const char* skipped : {"text", "huge", "fraction", "overflow", "number"})
        EXPECT_FALSE(prefs.HasKey(skipped)) << skipped;
    // Three bad entries under int, two under float and one under string. The unknown section adds
    // no warning.
    EXPECT_EQ(warnings.size(), 6u);
    // Skipping entries is not a change, so loading alone does not cause the file to be rewritten.
    EXPECT_FALSE(prefs.IsDirty());
}

TEST_F(PlayerPrefsTest, StaleTemporaryFileFromACrashIsIgnored) {
    {
        PlayerPrefs prefs(file, logger);
        prefs.SetInt("a", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // Imitates a crash in the middle of writing: the real file is complete and the temporary one
    // is cut off. Loading must read only the real file, and the next save must replace the
    // leftover.
    WriteFile(AtomicTempPath(file), "{\"version\": 1, \"int\": {\"a\": ");
    PlayerPrefs prefs(file, logger);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    prefs.SetInt("a", 2);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(PlayerPrefs(file, logger).GetInt("a"), 2);
    EXPECT_FALSE(fs::exists(AtomicTempPath(file)));
}

TEST_F(PlayerPrefsTest, FailedSaveReportsFalseAndKeepsTheChanges) {
    // A plain file where the folder should be: fails for every user, root included.
    WriteFile(folder / "blocked", "");
    PlayerPrefs prefs(folder / "blocked" / "prefs.json", logger);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.IsDirty());
    // The single warning comes from the save, so loading from a path below a plain file was
    // treated as a missing file.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("blocked"), std::string::npos) << warnings[0];

    // The frame-end save does not hammer a failing disk; a new change or Save() retries.
    EXPECT_FALSE(prefs.SaveIfDirty());
    EXPECT_EQ(warnings.size(), 1u);
    // A changed value allows one more attempt, which fails and brings the count to two.
    prefs.SetInt("a", 2);
    EXPECT_FALSE(prefs.SaveIfDirty());
    EXPECT_EQ(warnings.size(), 2u);

    fs::remove(folder / "blocked");
    // With the obstacle gone, Save creates the folder and writes the value that was kept in memory
    // through all the failures.
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(PlayerPrefs(folder / "blocked" / "prefs.json", logger).GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, SaveIntoReadOnlyFolderFailsAndLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    PlayerPrefs prefs(file, logger);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // Without write permission the folder accepts no new entries, though prefs.json itself could
    // still be overwritten in place. The failure therefore shows that the save goes through a new
    // file, which is why the old value survives.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    prefs.SetInt("a", 2);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(warnings.size(), 1u);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(PlayerPrefs(file, logger).GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefused) {
    PlayerPrefs prefs(file, logger);
    prefs.SetFloat("v", 0.5f);
    ASSERT_TRUE(prefs.Save());
    // JSON cannot represent NaN or infinity. A refused value leaves the old one in place, creates
    // no key, does not mark the store dirty, and warns once per call.
    prefs.SetFloat("v", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("w", std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetFloat("v"), 0.5f);
    EXPECT_FALSE(prefs.HasKey("w"));
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PlayerPrefsTest, SaveCreatesMissingFolders) {
    fs::path nested = folder / "a" / "b" / "prefs.json";
    PlayerPrefs prefs(nested, logger);
    prefs.SetString("k", "v");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(PlayerPrefs(nested, logger).GetString("k"), "v");
}

}  // namespace
}  // namespace engine
