// Reading outside files whole, replacing files, and echoing outside text: the pieces every
// reader of the game's files stands on.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/ShownText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives a test an empty folder of its own, named by process id and the caller's word; anything
// left there by an earlier run is deleted first. The caller removes it at the end.
fs::path Folder(const char* name) {
    fs::path folder = fs::temp_directory_path() / ("zuli-files-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(RegularFileTest, OnlyRegularFilesWithinTheCapAreRead) {
    const fs::path folder = Folder("read");
    // The unnamed streams close at the end of their statements, so the bytes are flushed before
    // the reads below.
    std::ofstream(folder / "small") << "12345";
    std::ofstream(folder / "big") << std::string(1000, 'x');
    ::mkfifo((folder / "pipe").c_str(), 0644);
    fs::create_directory(folder / "dir");
    struct Case {
        fs::path file;
        FileProblem problem;
        const char* says;
    };
    const Case cases[] = {
        {folder / "small", FileProblem::None, ""},
        {folder / "missing", FileProblem::Missing, "no such file"},
        {folder / "big", FileProblem::TooLarge, "1000 bytes, more than the 100 allowed"},
        {folder / "pipe", FileProblem::NotRegular, "a named pipe, not a regular file"},  // no writer: must not block
        {folder / "dir", FileProblem::NotRegular, "a folder, not a regular file"},
        {"/dev/zero", FileProblem::NotRegular, "a device, not a regular file"},  // must not read forever
    };
    for (const Case& c : cases) {
        std::string error;
        // Starts as a value no case expects, so a call that leaves problem unset fails the check
        // even where None is expected.
        FileProblem problem = FileProblem::Unreadable;
        const auto text = ReadRegularFile(c.file, 100, error, &problem);
        EXPECT_EQ(problem, c.problem) << c.file;
        EXPECT_EQ(text.has_value(), c.problem == FileProblem::None) << c.file;
        if (c.problem == FileProblem::None) {
            EXPECT_EQ(*text, "12345");
        } else {
            EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
    std::string error;
    // The cap is inclusive: 1000 bytes pass a limit of 1000.
    EXPECT_EQ(ReadRegularFileBytes(folder / "big", 1000, error)->size(), 1000u);
    fs::remove_all(folder);
}

// Two programs saving one file at once once shared a fixed temporary name and tore each other's
// file; readers must only ever see one whole content or the other.
TEST(AtomicFileTest, ConcurrentWritersNeverTearTheFile) {
    const fs::path folder = Folder("atomic");
    const fs::path file = folder / "prefs.json";
    // Different letters and lengths mean that a mix, a cut or an empty read equals neither
    // content.
    const std::string a(4000, 'a'), b(3000, 'b');
    std::string error;
    // The file must exist before the reader starts, since a failed open reads as empty text and
    // would count as torn.
    ASSERT_TRUE(WriteFileAtomically(file, a, error)) << error;
    std::atomic<int> failures{0};
    auto writer = [&](const std::string& content) {
        for (int i = 0; i < 150; ++i) {
            std::string why;
            if (!WriteFileAtomically(file, content, why)) ++failures;
        }
    };
    std::atomic<bool> done{false};
    // Plain ints suffice: the reader thread alone changes them, and the main thread looks after
    // joining it.
    int torn = 0, reads = 0;
    std::thread reader([&] {
        while (!done) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            ++reads;
            if (text.str() != a && text.str() != b) ++torn;
        }
    });
    std::thread first(writer, a), second(writer, b);
    first.join();
    second.join();
    // Set after both writers are joined, so the reader goes on until the last of their 300 writes.
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_TRUE(AtomicTempFiles(file).empty());
    fs::remove_all(folder);
}

TEST(ShownTextTest, OutsideTextIsEscapedAndCut) {
    struct Case {
        std::string text;
        size_t max;
        std::string shown;
    };
    // Escapes work byte by byte where decoding fails: after the lone lead \xc3 the byte \x28 is
    // still printed as its own character, an opening bracket. A text over the limit is cut and its
    // full size added, so 100 x's with a limit of 5 give five x's and the note of 100 bytes.
    const Case cases[] = {
        {"plain words", 60, "plain words"},
        {"\xed\x95\x9c\xea\xb8\x80 ok", 60, "\xed\x95\x9c\xea\xb8\x80 ok"},  // valid UTF-8 stays
        {std::string("a\0b\x01\x7f", 5), 60, "a\\x00b\\x01\\x7f"},
        {"tab\there\nquote\"back\\", 60, "tab\\there\\nquote\\\"back\\\\"},
        {"\xff\xc3\x28\xed\xa0\x80", 60, "\\xff\\xc3(\\xed\\xa0\\x80"},  // invalid, a lone lead, a surrogate
        {std::string(100, 'x'), 5, "xxxxx... (100 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownText(c.text, c.max), c.shown) << c.text;
}

}  // namespace
}  // namespace engine
