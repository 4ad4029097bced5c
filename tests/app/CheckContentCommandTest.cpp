/*
 * Runs the built zuli program with --check-content through a shell and judges it by its exit
 * status and printed text. One test checks the content the program finds by itself and expects
 * success; the other copies the content folders, breaks one reference in the copy and expects the
 * failure to name it. Both need ZULI_BUILD_DIR in the environment, and the second also needs
 * ZULI_SOURCE_DIR.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;
};

// The real program, as a player or a build script would run it.
Outcome RunZuli(const std::string& arguments) {
    // ZULI_BUILD_DIR must be set, since a path cannot be built from a null pointer. Both tests
    // assert it before they call this.
    const fs::path zuli = fs::path(std::getenv("ZULI_BUILD_DIR")) / "app" / "zuli";
    Outcome run;
    // The shell splits the arguments and merges stderr into the pipe, so the output holds both
    // streams in one string.
    FILE* pipe = popen((zuli.string() + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    // The pipe is closed only after reading to its end, so the program is never cut off while
    // still writing. A program ended by a signal gives -1, which a test cannot mistake for an exit
    // status of 0 or 1.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CheckContentCommandTest, TheShippedBundlesPassWithEveryTableCounted) {
    ASSERT_NE(std::getenv("ZULI_BUILD_DIR"), nullptr);
    const Outcome run = RunZuli("--check-content");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("24 of 24 tables loaded with the built-in strings, 0 errors"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("speedFile: 10 rows"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\ntemplates: "), std::string::npos) << "the templates are checked too\n" << run.output;
}

TEST(CheckContentCommandTest, ABrokenReferenceInACopyFailsAndIsNamed) {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    const char* build = std::getenv("ZULI_BUILD_DIR");
    ASSERT_TRUE(source && build);
    const fs::path copy = fs::path(build) / "test-home" / "check-content-command";
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const char* folder : {"Tables", "Texts", "Prefab", "Art"})
        fs::copy(fs::path(source) / "content" / folder, copy / folder, fs::copy_options::recursive);

    const fs::path items = copy / "Tables" / "item.txt";
    std::stringstream text;
    text << std::ifstream(items, std::ios::binary).rdbuf();
    std::string body = text.str();
    const std::string row = "50,Item_Clock,6";
    // Guards the replace below, which would throw if the row were not found because the shipped
    // table had changed.
    ASSERT_NE(body.find(row), std::string::npos);
    body.replace(body.find(row), row.size(), "50,Item_Clock,999");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program reads it.
    std::ofstream(items, std::ios::binary) << body;

    const Outcome run = RunZuli("--check-content --content " + copy.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("itemFile row 50, column skillList: skill 999 is not in skillFile"), std::string::npos)
        << run.output;
    // All 24 tables still load, because the changed row is well formed and only its reference
    // leads nowhere. The newline in the expected text pins the count to the singular "1 error".
    EXPECT_NE(run.output.find("24 of 24 tables loaded with the built-in strings, 1 error\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Content check FAILED."), std::string::npos) << run.output;
}

}  // namespace
