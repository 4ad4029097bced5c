/*
 * Takes an input log through its text form and back, and holds the reader's complaints to their
 * exact wording. The first test fills a log with the adders, writes it out, reads it into a second
 * log and compares the two. The second gives InputLog::Read a table of broken texts; each must
 * make it return false and leave the expected message in the error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/InputLog.h"

namespace zuli::app {
namespace {

TEST(InputLogTest, WritesAndReadsBackFrameTimesAndPresses) {
    InputLog log;
    log.seed = 42;
    log.AddFrameTime(0, 1.0f / 60);
    log.AddFrameTime(1, 1.0f / 60);  // unchanged: no new entry
    log.AddEvent(3, true);
    log.AddFrameTime(3, 0.02f);
    log.AddEvent(9, false);
    log.AddEvent(10, InputLog::Event::Kind::Fever);
    log.AddEvent(11, InputLog::Event::Kind::Continue);
    log.endFrame = 12;
    ASSERT_EQ(log.frameTimes.size(), 2u);

    InputLog back;
    std::string error;
    ASSERT_TRUE(InputLog::Read(log.Write(), back, &error)) << error << "\n" << log.Write();
    EXPECT_EQ(back.seed, 42u);
    EXPECT_EQ(back.endFrame, 12);
    ASSERT_EQ(back.events.size(), 4u);
    EXPECT_TRUE(back.events[0].down());
    EXPECT_EQ(back.events[1].frame, 9);
    EXPECT_FALSE(back.events[1].down());
    EXPECT_EQ(back.events[2].kind, InputLog::Event::Kind::Fever);
    EXPECT_EQ(back.events[3].kind, InputLog::Event::Kind::Continue);
    EXPECT_EQ(back.events[3].frame, 11);
    // Times come back to the bit, so a replay steps exactly as the run did.
    EXPECT_EQ(back.FrameTimeAt(0), 1.0f / 60);
    // Frame 2 has no entry of its own: the time set at frame 0 holds until the entry at frame 3,
    // and that last one holds for later frames such as 100.
    EXPECT_EQ(back.FrameTimeAt(2), 1.0f / 60);
    EXPECT_EQ(back.FrameTimeAt(3), 0.02f);
    EXPECT_EQ(back.FrameTimeAt(100), 0.02f);
}

TEST(InputLogTest, ABrokenLogNamesItsLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 0: empty log"},
        {"zuli-input 2\n", "line 1: not a zuli input log (version 1)"},
        {"zuli-input 1\nseed x\n", "line 2: seed needs a whole number"},
        {"zuli-input 1\ndt 0 0\n", "line 2: dt needs a frame (in order) and a time above 0 and at most 1"},
        {"zuli-input 1\ndt 0 0.016\ndown 5\nup 4\n", "line 4: up needs a frame, in order"},
        {"zuli-input 1\ndt 0 0.016\nfever\n", "line 3: fever needs a frame, in order"},
        {"zuli-input 1\ndt 0 0.016\njump 5\n", "line 3: unknown entry 'jump'"},
        {"zuli-input 1\ndt 0 0.016\ndown 5\n", "line 3: the log has no 'end' (cut short?)"},
        {"zuli-input 1\ndt 0 0.016\nend 9\ndown 10\n", "line 4: nothing may follow 'end'"},
        {"zuli-input 1\nend 9\n", "line 2: the log has no frame time"},
    };
    for (const Case& c : cases) {
        InputLog log;
        std::string error;
        EXPECT_FALSE(InputLog::Read(c.text, log, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace zuli::app
