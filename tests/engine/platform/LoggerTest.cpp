/*
 * Checks how the logger joins its arguments into one line, filters by an on/off switch and a
 * minimum level, and hands the result to a replaceable sink. The fixture's sink stores each line
 * with its level, so tests compare whole lines in order.
 */
#include "engine/platform/Logger.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Line {
    LogLevel level;
    std::string text;
    // Lets the tests compare single lines and whole vectors with EXPECT_EQ.
    bool operator==(const Line&) const = default;
};

class LoggerTest : public ::testing::Test {
protected:
    LoggerTest()
        : logger([this](LogLevel level, std::string_view text) {
              lines.push_back({level, std::string(text)});
          }) {}

    std::vector<Line> lines;
    Logger logger;
};

TEST_F(LoggerTest, JoinsPartsIntoOneLine) {
    logger.Info("loaded ", 24, " tables in ", 0.5, " s: ", true, ' ', std::string("ok"));
    // Parts are joined without separators, so -3 and 7 run together as -37.
    logger.Error(std::string_view("bad"), -3L, 7u);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (Line{LogLevel::Info, "loaded 24 tables in 0.5 s: true ok"}));
    EXPECT_EQ(lines[1], (Line{LogLevel::Error, "bad-37"}));
}

TEST_F(LoggerTest, SwitchedOffWritesNothingAtAnyLevel) {
    logger.SetEnabled(false);
    logger.Debug("a");
    logger.Info("b");
    logger.Warning("c");
    logger.Error("d");
    EXPECT_TRUE(lines.empty());
    // The switch overrides the level test, even for the highest level used here.
    EXPECT_FALSE(logger.IsOn(LogLevel::Error));

    logger.SetEnabled(true);
    logger.Error("e");
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Error, "e"}}));
}

TEST_F(LoggerTest, DropsLinesBelowTheMinimumLevel) {
    // The minimum is inclusive: Warning itself still passes.
    logger.SetMinLevel(LogLevel::Warning);
    logger.Debug("a");
    logger.Info("b");
    logger.Warning("c");
    logger.Error("d");
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Warning, "c"}, {LogLevel::Error, "d"}}));
}

TEST_F(LoggerTest, EmptySinkFallsBackToStderrWithLevelPrefix) {
    // From here the fixture's lines must stay empty, since output goes to stderr instead.
    logger.SetSink(nullptr);
    ::testing::internal::CaptureStderr();
    logger.Warning("disk ", "full");
    logger.Debug("x");
    std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "[warning] disk full\n[debug] x\n");
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace engine
