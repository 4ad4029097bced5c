/*
 * Checks the log that stores input events by frame number and its text form, which is used for
 * saving and loading. Entries are added in frame order, written out as text and parsed back, and
 * the result must equal the original exactly. Parsing reports the first problem together with its
 * line number.
 */
#include "engine/input/InputLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

TEST(InputLog, KeepsFramesInOrder) {
    InputLog log;
    EXPECT_TRUE(log.Add(1, {InputKind::PointerDown, 0, 1.5f, 2.25f}));
    EXPECT_TRUE(log.Add(1, {InputKind::PointerUp, 0, 1.5f, 2.25f}));
    EXPECT_TRUE(log.Add(4, {InputKind::BackKey, 0, 0, 0}));
    // Frames may repeat or skip ahead but not go back: 3 comes after 4 and is refused, as is a
    // negative frame. The counts below show that refused entries leave nothing behind.
    EXPECT_FALSE(log.Add(3, {InputKind::HoldDown, 0, 0, 0}));
    EXPECT_FALSE(log.Add(-1, {InputKind::HoldDown, 0, 0, 0}));
    EXPECT_EQ(log.EntriesOf(1).size(), 2u);
    EXPECT_EQ(log.EntriesOf(2).size(), 0u);
    EXPECT_EQ(log.EntriesOf(4).size(), 1u);
}

TEST(InputLog, TextRoundTripsExactly) {
    InputLog log;
    // These floats have no short exact decimal form, so equality after the round trip holds only
    // if the text keeps enough digits.
    log.Add(0, {InputKind::PointerDown, 3, 0.1f, 1e-7f});
    log.Add(12, {InputKind::PointerMove, 3, 1279.99f, 719.5f});
    log.Add(12, {InputKind::PointerUp, 3, 1279.99f, 719.5f});
    log.Add(13, {InputKind::BackKey, 0, 0, 0});
    log.Add(20, {InputKind::HoldDown, 0, 0, 0});
    log.Add(99, {InputKind::HoldUp, 0, 0, 0});
    const auto back = InputLog::FromText(log.ToText());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, log);

    // The variable is tested first because building a path from a null pointer is undefined;
    // without it the file goes below the current directory.
    const std::filesystem::path file =
        std::filesystem::path(std::getenv("ZULI_BUILD_DIR") ? std::getenv("ZULI_BUILD_DIR") : ".") / "test-home" /
        "input-log-test.txt";
    std::string error;
    ASSERT_TRUE(log.Save(file, &error)) << error;
    const auto loaded = InputLog::Load(file, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(*loaded, log);
    EXPECT_FALSE(InputLog::Load(file.string() + ".missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(InputLog, MalformedTextNamesTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "empty"},
        {"not a log\n", "line 1"},
        {"zuli-input 1\n1 jump 0 0 0\n", "line 2: unknown input \"jump\""},
        {"zuli-input 1\nx down 0 0 0\n", "line 2: expected a frame"},
        {"zuli-input 1\n-4 down 0 0 0\n", "line 2: expected a frame"},
        {"zuli-input 1\n1 down 0 0\n", "line 2: expected frame, input"},
        {"zuli-input 1\n1 down 0 0 0 9\n", "line 2: expected frame, input"},
        {"zuli-input 1\n1 down 0 nan 0\n", "line 2: expected frame, input"},
        {"zuli-input 1\n\n5 up 0 0 0\n2 up 0 0 0\n", "line 4: frame 2 is before"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputLog::FromText(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
    // Windows line endings are accepted, in the header as well as in the entries.
    EXPECT_TRUE(InputLog::FromText("zuli-input 1\r\n1 down 0 2.5 3\r\n"));
}

}  // namespace
}  // namespace engine
