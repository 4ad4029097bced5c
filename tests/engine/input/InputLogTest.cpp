/*
 * Checks the log of input events and frame times, first as filled in memory, then through its text
 * form and a file. Entries and frame times go in by frame number, which may repeat but not go
 * back, and the add methods answer false for what they refuse. The text tests rely on the log's
 * equality operator for the good case, and on a table of broken texts for the errors.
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
    // Frame 4 is already logged, so frame 3 comes too late; a negative frame is refused as well.
    // Neither refusal may change the log.
    EXPECT_FALSE(log.Add(3, {InputKind::HoldDown, 0, 0, 0}));
    EXPECT_FALSE(log.Add(-1, {InputKind::HoldDown, 0, 0, 0}));
    EXPECT_EQ(log.EntriesOf(1).size(), 2u);
    EXPECT_EQ(log.EntriesOf(2).size(), 0u);
    EXPECT_EQ(log.EntriesOf(4).size(), 1u);
    // The count is the last frame plus one, since frames start at 0.
    EXPECT_EQ(log.frames(), 5);
}

TEST(InputLog, FrameTimesKeepOnlyTheirChanges) {
    InputLog log;
    EXPECT_TRUE(log.AddFrameTime(0, 1.0f / 60));
    EXPECT_TRUE(log.AddFrameTime(1, 1.0f / 60));
    EXPECT_TRUE(log.AddFrameTime(3, 0.02f));
    EXPECT_TRUE(log.AddFrameTime(4, 0.02f));
    EXPECT_FALSE(log.AddFrameTime(2, 0.02f)) << "backwards";
    EXPECT_FALSE(log.AddFrameTime(5, 0)) << "no time";
    EXPECT_FALSE(log.AddFrameTime(5, 1.5f)) << "too long";
    // Only frames 0 and 3 bring a new time; frames 1 and 4 repeat the one before. Frame 4 still
    // counts, so frames() is 5.
    EXPECT_EQ(log.frameTimes().size(), 2u);
    EXPECT_EQ(log.frames(), 5);
    // A frame takes the latest change at or before it: frame 2 still has the time of frame 0, and
    // frame 100, far past the end, that of frame 3.
    for (auto [frame, dt] : {std::pair{0, 1.0f / 60}, {2, 1.0f / 60}, {3, 0.02f}, {100, 0.02f}})
        EXPECT_EQ(log.FrameTimeAt(frame), dt) << frame;
    EXPECT_EQ(InputLog{}.FrameTimeAt(3), 0.0f);
}

TEST(InputLog, TextRoundTripsExactly) {
    InputLog log;
    // The largest 64-bit value, which would be lost if the seed went through a signed or
    // floating-point number.
    log.SetSeed(18446744073709551615ull);
    EXPECT_TRUE(log.AddSetting("--run"));
    EXPECT_TRUE(log.AddSetting("--lang ko"));
    // The text form holds one setting to a line, so a line break inside a setting would split it.
    EXPECT_FALSE(log.AddSetting("two\nlines"));
    EXPECT_FALSE(log.AddSetting(""));
    log.AddFrameTime(0, 1.0f / 60);
    // 0.1f and 1e-7f have no exact binary form, so too few digits in the text would make the
    // comparison below fail.
    log.Add(0, {InputKind::PointerDown, 3, 0.1f, 1e-7f});
    log.Add(12, {InputKind::PointerMove, 3, 1279.99f, 719.5f});
    log.AddFrameTime(12, 0.0333333f);
    log.Add(12, {InputKind::PointerUp, 3, 1279.99f, 719.5f});
    log.Add(13, {InputKind::BackKey, 0, 0, 0});
    log.Add(14, {InputKind::FocusLost, 0, 0, 0});
    log.Add(15, {InputKind::FocusGained, 0, 0, 0});
    log.Add(20, {InputKind::HoldDown, 0, 0, 0});
    log.Add(99, {InputKind::HoldUp, 0, 0, 0});
    log.AddFrameTime(120, 0.1f);
    const auto back = InputLog::FromText(log.ToText());
    ASSERT_TRUE(back) << log.ToText();
    EXPECT_EQ(*back, log);
    // The last input is at frame 99, but the frame time at 120 sets the count.
    EXPECT_EQ(back->frames(), 121);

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
    // Blank lines count towards the line number, and inputs and frame times share one order, so a
    // dt may not step behind an input. An end of 5 after an input at frame 9 is too small, as that
    // needs at least 10 frames. A text without its end line is taken as cut short.
    const Case cases[] = {
        {"", "empty"},
        {"not a log\n", "line 1: expected \"input-log 2\""},
        {"zuli-input 1\nseed 7\ndown 120\nend 9\n", "line 1"},
        {"input-log 2\n1 jump 0 0 0\nend 2\n", "line 2: unknown input \"jump\""},
        {"input-log 2\n1 \x01\"\xff 0 0 0\nend 2\n", "line 2: unknown input \"\\x01\\\"\\xff\""},
        {"input-log 2\nx down 0 0 0\n", "line 2: expected a frame"},
        {"input-log 2\n-4 down 0 0 0\n", "line 2: expected a frame"},
        {"input-log 2\n1 down 0 0\n", "line 2: expected frame, input"},
        {"input-log 2\n1 down 0 0 0 9\n", "line 2: expected frame, input"},
        {"input-log 2\n1 down 0 nan 0\n", "line 2: expected frame, input"},
        {"input-log 2\n\n5 up 0 0 0\n2 up 0 0 0\n", "line 4: frame 2 is before"},
        {"input-log 2\n5 up 0 0 0\ndt 2 0.016\n", "line 3: frame 2 is before"},
        {"input-log 2\nseed -1\n", "line 2: seed needs a whole number"},
        {"input-log 2\nset\n", "line 2: set needs a setting"},
        {"input-log 2\ndt 0 0\n", "line 2: dt needs a frame and a time"},
        {"input-log 2\ndt 0 0.016 3\n", "line 2: dt needs a frame and a time"},
        {"input-log 2\ndt 0 0.016\n9 up 0 0 0\nend 5\n", "line 4: end needs the count of frames"},
        {"input-log 2\ndt 0 0.016\nend 9\n1 up 0 0 0\n", "line 4: nothing may follow \"end\""},
        {"input-log 2\ndt 0 0.016\n1 up 0 0 0\n", "no \"end\" (cut short?)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputLog::FromText(c.text, &error)) << c.text;
        // Only a part of the message has to match, so the wording around it may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
    const auto crlf = InputLog::FromText("input-log 2\r\nset --run\r\n1 down 0 2.5 3\r\nend 2\r\n");
    ASSERT_TRUE(crlf);
    // The carriage return must not stay on the setting, or it would read "--run\r".
    EXPECT_EQ(crlf->settings(), std::vector<std::string>{"--run"});
}

}  // namespace
}  // namespace engine
