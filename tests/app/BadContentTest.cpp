// Damaged content stops the start in every mode with the real reason, and never hangs: the
// bundles, the catalogue and the tables as a careless copy, a full disk or a stray quote
// leave them.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GalleryFixture.h"
#include "tests/app/HeadlessLines.h"
#include "app/AppModes.h"
#include "app/StartCheck.h"
#include "game/content/ContentSource.h"

namespace zuli::app {
namespace {

namespace fs = std::filesystem;

// The shipped bundles copied, then damaged by `damage`.
fs::path DamagedBundles(const char* name, const std::function<void(const fs::path&)>& damage) {
    // The folder is rebuilt from nothing on each call, so damage from an earlier run cannot
    // linger. Only regular files at the top level are copied, and the damage function gets the
    // copy's path, which leaves the source bundles as they were.
    const fs::path folder = TestUserData("bad-content") + "/" + name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(content::DefaultBundleFolder()))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
    damage(folder);
    return folder;
}

void Replace(const fs::path& file, const std::string& bytes) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

void Pipe(const fs::path& file) {
    // mkfifo fails when the name exists, so the copied file must go first. Nothing ever writes to
    // this pipe: a mode that opened it for plain blocking reading would wait for a writer and hang
    // the test.
    fs::remove(file);
    ::mkfifo(file.c_str(), 0644);
}

// The first half of the bytes stays as it was, so the only damage is the missing tail.
void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

TEST(BadContentTest, DamagedBundlesStopEveryModeWithTheReason) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* says;
    };
    // Each text is searched for anywhere in the output. Those ending in a colon and a space fix
    // which bundle is named and leave the detail after it open.
    const Case cases[] = {
        {"no templates", [](const fs::path& f) { fs::remove(f / "templates.bundle"); },
         "bundle templates.bundle: "},
        {"torn templates", [](const fs::path& f) { Truncate(f / "templates.bundle"); }, "templates.bundle: truncated"},
        {"tables a pipe", [](const fs::path& f) { Pipe(f / "tables.bundle"); },
         "its bundle tables.bundle did not load: "},
        {"catalogue a pipe", [](const fs::path& f) { Pipe(f / "android.local.list"); },
         "android.local.list: a named pipe, not a regular file"},
        {"catalogue refused", [](const fs::path& f) { Replace(f / "android.local.list", "not a catalogue"); },
         "android.local.list: refused (Inner data is corrupted)"},
    };
    for (const Case& c : cases) {
        const fs::path bundles = DamagedBundles(c.name, c.damage);
        const std::string home = TestUserData("bad-content-home");
        struct Mode {
            const char* name;
            std::function<int(const AppOptions&, std::FILE*)> run;
        };
        const Mode modes[] = {
            {"--screenshot", [](const AppOptions& o, std::FILE* err) { return RunScreenshotMode(o, err); }},
            {"--headless", [](const AppOptions& o, std::FILE* err) { return RunHeadlessMode(o, err, err); }},
            {"--headless --autoplay", [](AppOptions o, std::FILE* err) {
                 // This lambda takes the options by value because it sets two of them, and the
                 // change stays inside the call.
                 o.run = o.autoplay = true;
                 return RunHeadlessMode(o, err, err);
             }},
        };
        for (const Mode& mode : modes) {
            AppOptions options;
            options.bundles = bundles.string();
            options.userData = home;
            options.frames = 1;
            // Only the screenshot mode gets a picture path, and headless is then derived from that
            // path being empty, so exactly one of the two is set for each mode.
            options.screenshot = std::string(mode.name) == "--screenshot" ? home + "/shot.png" : "";
            options.headless = options.screenshot.empty();
            // The headless modes get this one stream for both output and errors, so the reason is
            // found whichever of the two it is written to.
            std::FILE* err = std::tmpfile();
            EXPECT_EQ(mode.run(options, err), 1) << c.name << " " << mode.name;
            const std::string said = ReadAll(err);
            std::fclose(err);
            EXPECT_NE(said.find(c.says), std::string::npos) << c.name << " " << mode.name << ": " << said;
        }
    }
}

// The shipped tables, with one table's text changed.
std::vector<std::string> FindingsWith(const std::string& table, const std::function<void(std::string&)>& change) {
    // The loader reads through a callback that changes the named table's text before it is parsed.
    // The same changed text is kept for CheckStartTables, so the lines it reports count in the
    // text that was really loaded. A name that matches no table leaves everything as shipped.
    const content::ContentSource source = content::FolderContent(content::DefaultContentFolder());
    TableManager tables;
    TableTexts texts;
    tables.Load([&](const std::string& path) {
        std::optional<std::string> text = source.tables(path);
        // Drops the 7 characters of "Tables/" and the 4 of ".txt", 11 in all: "Tables/item.txt"
        // has 15 characters, so 4 are taken from position 7, giving "item".
        const std::string name = path.substr(7, path.size() - 11);  // "Tables/x.txt"
        if (text && name == table) change(*text);
        if (text) texts.emplace_back(name, *text);
        return text;
    });
    return CheckStartTables(tables, texts);
}

// Puts `what` at the start of the line-th line (1-based).
void AtLine(std::string& text, int line, const std::string& what) {
    size_t at = 0;
    for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
    text.insert(at, what);
}

// An empty name matches no table, so this is the baseline: with no findings in the unchanged
// tables, whatever the tests below find comes from their own change.
TEST(StartCheckTest, ShippedTablesPass) { EXPECT_EQ(FindingsWith("", [](std::string&) {}).size(), 0u); }

TEST(StartCheckTest, AStrayQuoteIsNamedByTableAndLine) {
    struct Case {
        const char* table;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"speedFile", 3, "speedFile line 3, column 1: a quoted cell runs over several lines"},
        {"obstacle_patternFile", 7, "obstacle_patternFile line 7, column 1: a quoted cell runs over"},
    };
    for (const Case& c : cases) {
        // A quote in front of the first cell opens a quoted cell that runs on past the line's end.
        // The finding must point to the line where the quote was put, not to where the cell stops.
        const auto findings = FindingsWith(c.table, [&](std::string& text) { AtLine(text, c.line, "\""); });
        ASSERT_FALSE(findings.empty()) << c.table;
        // rfind with position 0 can match only at the very start, so this asks whether the first
        // finding begins with the expected text.
        EXPECT_EQ(findings[0].rfind(c.says, 0), 0u) << findings[0];
    }
}

TEST(StartCheckTest, ABrokenRowIsNamedByItsLine) {
    // The third level asks for a course pattern that does not exist.
    const auto findings = FindingsWith("obstacle_levelFile", [](std::string& text) {
        // The leading newline ties the match to the start of a row. The newline, "3,", "800," and
        // "500," are 1 + 2 + 4 + 4 = 11 characters, so the position lands on "7;8;9", the 5
        // characters replaced next. The row must match the shipped table to the letter.
        const size_t at = text.find("\n3,800,500,7;8;9,") + 11;
        text.replace(at, 5, "7;8;9999");
    });
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].rfind("obstacle_levelFile line 3 (row 3), column ", 0), 0u) << findings[0];
    EXPECT_NE(findings[0].find("9999"), std::string::npos) << findings[0];
}

}  // namespace
}  // namespace zuli::app
