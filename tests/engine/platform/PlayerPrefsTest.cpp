/*
 * Runs the preference store against real files in a temporary folder. Values go in through the
 * setters, reach the file on Save(), and are checked by opening another instance on the same path;
 * collected warnings show what was reported. Damaged, unreadable, locked and unwritable files are
 * covered, along with what becomes of the old file. A store holds a lock on its folder while it
 * lives, so an instance that must write is opened after the previous one is gone, while one that
 * just reads may overlap and opens read-only.
 */
#include "engine/platform/PlayerPrefs.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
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

class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest()
        : logger([this](LogLevel level, std::string_view text) {
              if (level >= LogLevel::Warning) warnings.emplace_back(text);
          }) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("zuli-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.json";
    }
    ~PlayerPrefsTest() override {
        std::error_code ec;
        // Entries of a folder without write permission cannot be removed, so the owner's rights
        // come back first. The error_code overloads keep a failure from throwing out of the
        // destructor.
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }

    // Binary mode and an explicit length keep NUL bytes and line ends as given, which the
    // damaged-file cases rely on.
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
        // 0.3 has no exact binary form and the value below is the smallest normal float, so the
        // exact comparisons after reloading fail if the saved text loses digits.
        prefs.SetFloat("SOUND_VOL_BGM", 0.3f);
        prefs.SetFloat("tiny", 1.17549435e-38f);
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
    EXPECT_TRUE(AtomicTempFiles(file).empty());
}

// Getters do not convert: the string 7 read as an int gives the default, and so does the float
// 2.5.
TEST_F(PlayerPrefsTest, AKeyReadAsAnotherTypeGivesTheDefault) {
    PlayerPrefs prefs(file, logger);
    prefs.SetInt("i", 5);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "7");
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
    // prefs is still alive and holds the folder, so this instance is read-only, which is enough
    // for reading back.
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
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(fs::exists(file));

    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // With the file gone, a write by one of the calls below would bring it back.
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
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PlayerPrefsTest, DamagedFilesMeanEmptyAndEveryOneIsKeptAside) {
    std::string valid;
    {
        PlayerPrefs prefs(file, logger);
        prefs.SetInt("Tutorial", 9);
        prefs.SetString("s", "some text to cut in half");
        ASSERT_TRUE(prefs.Save());
        valid = ReadFile(file);
    }
    const int depth = 40000;  // a wrong-typed value nested this deep once overflowed the stack
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Several cases hold a well-formed key a and fail by version or size alone, so the HasKey
    // check on it would catch a partial load. 2 << 20 is 2097152 characters, enough to be refused
    // for size.
    const Case cases[] = {
        {"torn", valid.substr(0, valid.size() / 2)},
        {"garbage", std::string("\x00\xff\x13garbage\x80{", 12)},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"no version", R"({"int": {"a": 1}})"},
        {"future version", R"({"version": 99, "int": {"a": 1}})"},
        {"nested deep", R"({"version":1,"int":{"a":)" + std::string(depth, '[') + std::string(depth, ']') + "}}"},
        {"too large", R"({"version":1,"string":{"a":")" + std::string(2 << 20, 'x') + "\"}}"},
    };
    int copy = 0;
    for (const Case& c : cases) {
        warnings.clear();
        WriteFile(file, c.bytes);
        PlayerPrefs prefs(file, logger);
        EXPECT_FALSE(prefs.HasKey("Tutorial")) << c.name;
        EXPECT_FALSE(prefs.HasKey("a")) << c.name;
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
        // A short message shows that the file's content, here up to two million bytes, is not
        // copied into the log.
        EXPECT_LT(warnings[0].size(), 400u) << c.name;
        // Each damaged file gets a copy of its own; the earlier ones stay as they were.
        ++copy;
        fs::path aside = file;
        // The first copy is prefs.json.corrupt, the second prefs.json.corrupt.2, and so on up to
        // .8 for the eight cases.
        aside += copy == 1 ? std::string(".corrupt") : ".corrupt." + std::to_string(copy);
        EXPECT_EQ(ReadFile(aside), c.bytes) << c.name;
        EXPECT_NE(warnings[0].find(aside.string()), std::string::npos) << warnings[0];

        // Usable afterwards: the next save replaces the bad file.
        prefs.SetInt("Tutorial", 1);
        ASSERT_TRUE(prefs.Save()) << c.name;
    }
    EXPECT_EQ(PlayerPrefs(file, logger).GetInt("Tutorial"), 1);
    fs::path first = file;
    first += ".corrupt";
    EXPECT_EQ(ReadFile(first), cases[0].bytes);
}

// Unreadable differs from damaged: the content may be fine, so the store goes read-only, keeps
// changes in memory and leaves the path alone.
TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsNeverSavedOver) {
    {
        PlayerPrefs prefs(file, logger);
        prefs.SetInt("Tutorial", 9);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string saved = ReadFile(file);
    struct Case {
        const char* name;
        std::function<void()> make;  // turns the file at `file` into the case
        std::function<void()> undo;
    };
    // The first two cases move the real file to kept and put something else at its path; undo
    // reverses this so that the next case starts from the same bytes.
    const Case cases[] = {
        {"a folder", [&] { fs::rename(file, folder / "kept"); fs::create_directory(file); },
         [&] { fs::remove(file); fs::rename(folder / "kept", file); }},
        {"a named pipe", [&] { fs::rename(file, folder / "kept"); ::mkfifo(file.c_str(), 0644); },
         [&] { fs::remove(file); fs::rename(folder / "kept", file); }},
        {"no read permission", [&] { fs::permissions(file, fs::perms::none); },
         [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }},
    };
    for (const Case& c : cases) {
        if (std::string(c.name) == "no read permission" && ::geteuid() == 0) continue;  // root reads anyway
        warnings.clear();
        c.make();
        {
            PlayerPrefs prefs(file, logger);  // a named pipe must not block here
            EXPECT_FALSE(prefs.HasKey("Tutorial")) << c.name;
            EXPECT_TRUE(prefs.IsReadOnly()) << c.name;
            ASSERT_EQ(warnings.size(), 1u) << c.name;
            EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
            prefs.SetInt("Slot1", 1);
            EXPECT_FALSE(prefs.Save()) << c.name;
            EXPECT_TRUE(prefs.IsDirty()) << c.name;
        }
        // The inner scope has ended, so the store's lock is released before the file is restored
        // and reopened.
        c.undo();
        EXPECT_EQ(ReadFile(file), saved) << c.name;
        EXPECT_EQ(PlayerPrefs(file, logger).GetInt("Tutorial"), 9) << c.name;
    }
}

TEST_F(PlayerPrefsTest, ASecondStoreOnTheFolderOpensReadOnly) {
    PlayerPrefs first(file, logger);
    first.SetInt("a", 1);
    ASSERT_TRUE(first.Save());
    {
        // Both stores live in one process, so the lock has to tell holders apart, not just
        // processes.
        PlayerPrefs second(file, logger);
        EXPECT_TRUE(second.IsReadOnly());
        EXPECT_EQ(second.GetInt("a"), 1);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("another program"), std::string::npos) << warnings[0];
        second.SetInt("a", 2);
        EXPECT_FALSE(second.Save());
        // A second failed save adds no warning: one came from opening, one from the first refusal.
        EXPECT_FALSE(second.Save());
        EXPECT_EQ(warnings.size(), 2u);  // said once
    }
    first.SetInt("b", 3);
    ASSERT_TRUE(first.Save());
    EXPECT_EQ(first.GetInt("a"), 1);

    // The lock goes with its holder.
    const fs::path other = folder / "sub" / "prefs.json";
    { PlayerPrefs holder(other, logger); holder.SetInt("x", 1); ASSERT_TRUE(holder.Save()); }
    // first is still open on the parent folder, so this also shows that a lock covers its own
    // folder and not the ones below.
    PlayerPrefs next(other, logger);
    EXPECT_FALSE(next.IsReadOnly());
    next.SetInt("x", 2);
    EXPECT_TRUE(next.Save());
}

TEST_F(PlayerPrefsTest, UnusableEntriesAreSkippedAndTheRestKept) {
    // 3000000000 exceeds INT_MAX, 2147483647, and 1e300 exceeds the float maximum of about 3.4e38;
    // both are dropped rather than clamped. The whole number 2 is accepted as a float, but 1.5 is
    // not accepted as an int.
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
    // Six entries: text, huge and fraction among the ints, text and overflow among the floats,
    // number among the strings. The unknown section adds no warning.
    EXPECT_EQ(warnings.size(), 6u);
    // Skipping entries is no change, so a mere load does not cause a rewrite that would lose them.
    EXPECT_FALSE(prefs.IsDirty());
}

TEST_F(PlayerPrefsTest, WarningsShowOutsideKeysAndValuesCutAndEscaped) {
    // The JSON escapes decode to a bell and a line break in the key; the warning must spell them
    // out again, so the expected text below holds literal backslashes.
    WriteFile(file, R"({"version": 1, "int": {"bell\u0007\n": [[1, 2], [3]], "long": ")" + std::string(500, 'y') +
                        R"("}})");
    PlayerPrefs prefs(file, logger);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("key \"bell\\x07\\n\" has an unusable value, an array"), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("the text \"yyy"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("yyy... (500 bytes)"), std::string::npos) << warnings[1];
    EXPECT_LT(warnings[1].size(), 300u) << warnings[1];
}

TEST_F(PlayerPrefsTest, StaleTemporaryFileFromACrashIsIgnored) {
    {
        PlayerPrefs prefs(file, logger);
        prefs.SetInt("a", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // Named like a leftover of an atomic write to prefs.json and filled with JSON that breaks off;
    // opening the store removes it.
    const fs::path stale = folder / "prefs.json.Ab12Cd.tmp";
    WriteFile(stale, "{\"version\": 1, \"int\": {\"a\": ");
    PlayerPrefs prefs(file, logger);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(prefs.GetInt("a"), 1);
    prefs.SetInt("a", 2);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(PlayerPrefs(file, logger).GetInt("a"), 2);
    EXPECT_TRUE(AtomicTempFiles(file).empty());
}

TEST_F(PlayerPrefsTest, FailedSaveReportsFalseAndKeepsTheChanges) {
    // A plain file where the folder should be: fails for every user, root included.
    WriteFile(folder / "blocked", "");
    PlayerPrefs prefs(folder / "blocked" / "prefs.json", logger);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.IsDirty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("blocked"), std::string::npos) << warnings[0];

    // The frame-end save does not hammer a failing disk; a new change or Save() retries.
    EXPECT_FALSE(prefs.SaveIfDirty());
    // No second attempt was made, so the warning count stays at 1 although the changes are still
    // unsaved.
    EXPECT_EQ(warnings.size(), 1u);
    // A different value lifts the hold-off: one more attempt, one more warning.
    prefs.SetInt("a", 2);
    EXPECT_FALSE(prefs.SaveIfDirty());
    EXPECT_EQ(warnings.size(), 2u);

    // Once the plain file is gone Save() can create the folder, and it writes the newest value, 2.
    fs::remove(folder / "blocked");
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(PlayerPrefs(folder / "blocked" / "prefs.json", logger).GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, SaveIntoReadOnlyFolderFailsAndLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    PlayerPrefs prefs(file, logger);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // Read and search rights let the file be opened but no new file be created beside it, which is
    // what replacing it needs. The file's own mode still allows writing, so an in-place write
    // would not fail here.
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
    // JSON has no form for NaN or infinity. Both calls are turned away with a warning, the old 0.5
    // stays, and nothing becomes dirty.
    prefs.SetFloat("v", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("w", std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetFloat("v"), 0.5f);
    EXPECT_FALSE(prefs.HasKey("w"));
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PlayerPrefsTest, SaveCreatesMissingFolders) {
    fs::path nested = folder / "a" / "b" / "prefs.json";
    // Neither a nor b exists yet; after Save() the file is there for a second store to read.
    PlayerPrefs prefs(nested, logger);
    prefs.SetString("k", "v");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(PlayerPrefs(nested, logger).GetString("k"), "v");
}

}  // namespace
}  // namespace engine
