/*
 * Plays automatic headless runs and reads the line each one prints to see whether it was booked
 * and how the balance moved. The account's continuity hangs on the home directory: a test empties
 * it once through Home, then hands the same path to Play again to stand for a later invocation.
 * The last test plays nothing and only checks how server options parse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "tests/app/HeadlessLines.h"

namespace zuli::app {
namespace {

// Wipes whatever an earlier test run left, so call it once per test and keep the path; a second
// call with the same name would discard the account being followed.
std::string Home(const std::string& name) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const std::string dir = std::string(build ? build : ".") + "/test-home/booking/" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

bool Booked(const std::string& line) { return line.find("\"booked\":true") != std::string::npos; }

// The caller's options need to carry only what is special, such as offline or server, since the
// fields set here overwrite theirs. A bad exit code is only an EXPECT, so callers assert the line
// count before indexing.
std::vector<std::string> Play(AppOptions options, const std::string& home, uint64_t seed, int runs) {
    options.headless = true;
    options.run = true;
    options.autoplay = true;
    options.seed = seed;
    options.runs = runs;
    options.userData = home;
    int code = -1;
    std::vector<std::string> lines = HeadlessLines(options, code);
    EXPECT_EQ(code, 0);
    return lines;
}

// The treasure boxes a run brings may hold coins too, so a balance grows by at least the run's
// coins less what it spent.
void ExpectGrowth(double before, const std::string& line) {
    // With 1000 before, 50 coins and 20 spent, the balance must be at least 1030.
    EXPECT_GE(LineField(line, "balance"), before + LineField(line, "coins") - LineField(line, "spent")) << line;
}

TEST(ServerBookingTest, EveryRunIsBookedOnTheServerAndTheNextInvocationContinuesTheAccount) {
    const std::string home = Home("continue");
    const std::vector<std::string> two = Play({}, home, 1, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(Booked(two[0]) && Booked(two[1])) << two[0] << "\n" << two[1];
    ExpectGrowth(1000, two[0]);
    ExpectGrowth(LineField(two[0], "balance"), two[1]);
    EXPECT_EQ(LineField(two[1], "best"), std::max(LineField(two[0], "score"), LineField(two[1], "score")));

    // Only the home path is handed on from the first Play, so the balance has to carry over
    // through it.
    const std::vector<std::string> third = Play({}, home, 3, 1);
    ASSERT_EQ(third.size(), 1u);
    ExpectGrowth(LineField(two[1], "balance"), third[0]);
}

TEST(ServerBookingTest, OfflineARunStillPlaysAndIsNotBooked) {
    AppOptions options;
    options.offline = true;
    const std::vector<std::string> lines = Play(options, Home("offline"), 1, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(Booked(lines[0])) << lines[0];
    // A positive score shows the run really played, so the missing booking is not just a run that
    // never started.
    EXPECT_GT(LineField(lines[0], "score"), 0) << lines[0];
}

// A run played while the server was away is kept for the user and booked, once, when the
// server is back.
TEST(ServerBookingTest, ARunPlayedWhileTheServerIsAwayIsBookedOnceWhenItIsBack) {
    const std::string home = Home("away");
    const std::vector<std::string> first = Play({}, home, 1, 1);
    ASSERT_EQ(first.size(), 1u);

    AppOptions away;
    away.server = "http://127.0.0.1:9/";  // the discard port: nothing answers there
    const std::vector<std::string> missed = Play(away, home, 2, 1);
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_FALSE(Booked(missed[0])) << missed[0];
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(home) / "unbooked_results.json"));

    const std::vector<std::string> back = Play({}, home, 3, 1);
    ASSERT_EQ(back.size(), 1u);
    // The missed run's net is added to the starting balance because this one booking has to cover
    // both runs.
    ExpectGrowth(LineField(first[0], "balance") + LineField(missed[0], "coins") - LineField(missed[0], "spent"), back[0]);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(home) / "unbooked_results.json"));
}

TEST(ServerBookingTest, TheServerOptionsAreChecked) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--server", "http://example.com/"}, "plain http is sent only to a loopback address"},
        {{"--server", "https://example.com/", "--offline"}, "cannot go together"},
        {{"--server"}, "needs a URL"},
    };
    for (const Case& c : cases) {
        const ParsedOptions p = ParseOptions(c.args);
        // Two cases share the same first argument, so the error text below tells them apart.
        EXPECT_FALSE(p.options) << c.args[0];
        EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error;
    }
    EXPECT_TRUE(ParseOptions({"--server", "https://zuli.example/api/", "--ca-file", "ca.pem"}).options);
}

}  // namespace
}  // namespace zuli::app
