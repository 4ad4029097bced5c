// A replay log or a record path that cannot serve stops every mode at once with the real
// reason: nothing blocks in open(), reads without end, floods stderr or plays a whole run to
// fail at its end.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GalleryFixture.h"
#include "tests/app/HeadlessLines.h"
#include "app/AppModes.h"

namespace zuli::app {
namespace {

namespace fs = std::filesystem;

// What one run left behind, with the two streams kept apart so that a test can ask for silence on
// one and a reason on the other. The code stays -1 until a mode has returned.
struct Said {
    int code = -1;
    std::string out, err;
};

// Each mode that takes --replay and --record, with `options`.
void ForEveryMode(AppOptions options, const std::function<void(const char* mode, const Said&)>& check) {
    struct Mode {
        const char* name;
        std::function<int(AppOptions&, std::FILE*, std::FILE*)> run;
    };
    // The screenshot mode has no output stream to write to, so its Said::out is empty whatever
    // happens. Checks on that field tell something only about the two headless modes.
    const Mode modes[] = {
        {"--headless", [](AppOptions& o, std::FILE* out, std::FILE* err) { return RunHeadlessMode(o, out, err); }},
        {"--headless --run", [](AppOptions& o, std::FILE* out, std::FILE* err) {
             o.run = true;
             return RunHeadlessMode(o, out, err);
         }},
        {"--screenshot", [](AppOptions& o, std::FILE*, std::FILE* err) {
             o.screenshot = TestUserData("bad-logs") + "/shot.png";
             return RunScreenshotMode(o, err);
         }},
    };
    for (const Mode& mode : modes) {
        // The modes take their options by reference and set run or screenshot in them, so each
        // gets a fresh copy. Without it, the --run of the second mode would carry over into the
        // screenshot mode.
        AppOptions given = options;
        given.userData = TestUserData("bad-logs");
        given.headless = std::string(mode.name) != "--screenshot";
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        Said said;
        said.code = mode.run(given, out, err);
        said.out = ReadAll(out);
        said.err = ReadAll(err);
        std::fclose(out);
        std::fclose(err);
        check(mode.name, said);
    }
}

// Makes one named entry under a folder that outlives the test run, so whatever an earlier run left
// there is removed first. remove_all copes with a file, a pipe, a full folder or nothing at all,
// and the maker then starts from a free name, as mkfifo needs.
fs::path Fixture(const char* name, const std::function<void(const fs::path&)>& make) {
    const fs::path folder = TestUserData("bad-logs") + "/fixtures";
    fs::create_directories(folder);
    const fs::path file = folder / name;
    fs::remove_all(file);
    make(file);
    return file;
}

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

TEST(BadLogsTest, AReplayThatCannotBeReadIsRefusedWithTheReason) {
    // Long enough to show whether the message repeats its input: the expected text keeps the first
    // 40 characters and gives the full length instead of the rest.
    const std::string longName(300'000, 'x');
    struct Case {
        const char* name;
        fs::path log;
        std::string says;
    };
    const Case cases[] = {
        {"a named pipe", Fixture("pipe.log", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); }),
         "pipe.log: a named pipe, not a regular file"},
        {"a device", "/dev/zero", "/dev/zero: a device, not a regular file"},
        {"a folder", Fixture("folder.log", [](const fs::path& f) { fs::create_directories(f); }),
         "folder.log: a folder, not a regular file"},
        {"huge", Fixture("huge.log", [](const fs::path& f) {
             Write(f, "input-log 2\n");
             // 65 << 20 is 68157440 bytes, one mebibyte over the limit of 64 << 20, or 67108864,
             // that the message names.
             fs::resize_file(f, size_t{65} << 20);  // sparse: no disk spent
         }),
         "huge.log: 68157440 bytes, more than the 67108864 allowed"},
        {"missing", TestUserData("bad-logs") + "/fixtures/none.log", "none.log: no such file"},
        {"a long unknown input", Fixture("long.log", [&](const fs::path& f) {
             Write(f, "input-log 2\n1 " + longName + " 0 0 0\nend 2\n");
         }),
         "line 2: unknown input \"" + std::string(40, 'x') + "... (300000 bytes)\""},
        {"a binary input", Fixture("binary.log", [](const fs::path& f) {
             Write(f, std::string("input-log 2\n1 \x1b[2J\x01\xff 0 0 0\nend 2\n", 35));
         }),
         "line 2: unknown input \"\\x1b[2J\\x01\\xff\""},
    };
    for (const Case& c : cases) {
        AppOptions options;
        options.replay = c.log.string();
        ForEveryMode(options, [&](const char* mode, const Said& said) {
            EXPECT_EQ(said.code, 1) << c.name << " " << mode;
            EXPECT_EQ(said.out, "") << c.name << " " << mode;
            EXPECT_NE(said.err.find(c.says), std::string::npos) << c.name << " " << mode << ": " << said.err.substr(0, 400);
            // The bound catches a message that holds the right reason but also pours the input
            // out. The 300000-character name would break it at once.
            EXPECT_LT(said.err.size(), 400u) << c.name << " " << mode;
        });
    }
}

TEST(BadLogsTest, ARecordPathThatCannotBeWrittenIsRefusedBeforeTheRun) {
    const fs::path file = Fixture("a-file", [](const fs::path& f) { Write(f, "x"); });
    const fs::path folder = Fixture("a-folder", [](const fs::path& f) { fs::create_directories(f); });
    struct Case {
        const char* name;
        fs::path record;
        std::string says;
    };
    // Three ways for a path to fail: its parent is a regular file, so no folder can be made there;
    // the path itself is a folder; or the file system accepts no new file, as with /proc.
    const Case cases[] = {
        {"under a file", file / "run.log", "--record: cannot create folder "},
        {"a folder", folder, "--record: cannot write " + folder.string() + ": it is a folder"},
        {"a read-only file system", "/proc/zuli-run.log", "--record: cannot create /proc/zuli-run.log."},
    };
    for (const Case& c : cases) {
        AppOptions options;
        options.record = c.record.string();
        options.frames = 5;
        ForEveryMode(options, [&](const char* mode, const Said& said) {
            EXPECT_EQ(said.code, 1) << c.name << " " << mode;
            EXPECT_EQ(said.out, "") << c.name << " " << mode << ": no run was played";
            // The reason must open the error output, right after the program's name, so nothing
            // may be printed ahead of it.
            EXPECT_EQ(said.err.rfind(std::string("zuli: ") + c.says, 0), 0u) << c.name << " " << mode << ": " << said.err;
        });
    }
    // Checked after every mode has tried every path. The file must still hold its single byte, so
    // a trial that opened it for writing and cut it short would show here.
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 1u);
    EXPECT_TRUE(fs::is_empty(folder)) << "the check leaves no file behind";
}

}  // namespace
}  // namespace zuli::app
