/*
 * Runs the pattern check on small hand-written tables whose outcome is known beforehand. Row
 * writes pattern lines as table text, and Check wraps them in a speed table and a single level,
 * builds a setup and returns one verdict per pattern. Only the looks and the character come from
 * the shipped content, through the source that SetUp stores. The tests cover blocked, passable and
 * undecided patterns, the wording of the report, and which columns a level loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/pattern_check/PatternCheck.h"
#include "tests/support/TestPaths.h"

namespace zuli::patterns {
namespace {

using test::ContentDir;

// Crafted speed, level and pattern tables over the shipped looks and character.
class CraftedPatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        const PatternSource shipped = FolderPatternSource(ContentDir());
        const std::optional<std::string> looks = shipped.tables("Tables/obstacleFile.txt");
        ASSERT_TRUE(looks);
        Load(tables.obstacleList, *looks);
        source = shipped;
    }

    // A failed assertion leaves only this function; the caller carries on, though the test is
    // already marked as failed.
    static void Load(BaseTableList& list, const std::string& text) {
        const TableResult r = list.SetRow(text);
        ASSERT_TRUE(r.IsOk()) << r.Error() << "\n" << text;
    }

    // One pattern row: its column and the obstacle type in each listed slot.
    static std::string Row(int pattern, int column, const std::vector<std::pair<int, int>>& slots) {
        // The counter lives on across calls and tests, so no two rows share an id. If the first
        // call is Row(1, 30, {{3, 1}}), it yields "1,1,30,0,0,0,1,0,0,0,0,0,0,0,0,0". Slots must
        // be 0 to 11, and a slot listed twice keeps its last type.
        static int id = 0;
        int cells[12] = {};
        for (const auto& [slot, type] : slots) cells[slot] = type;
        std::string line = std::to_string(++id) + "," + std::to_string(pattern) + "," + std::to_string(column);
        for (int c : cells) line += "," + std::to_string(c);
        return line + ",0\n";
    }

    // The verdicts of the given pattern rows, in one level of 400 cells, at a top speed.
    std::vector<PatternVerdict> Check(const std::string& rows, float speed, int patternsInLevel,
                                      size_t maxStates = SearchGrid{}.maxStates) {
        // Patterns are numbered from 1 and weighted equally: three of them give the ids "1;2;3"
        // and the rates "1;1;1". Rows must use these numbers to belong to the level.
        std::string ids, rates;
        for (int p = 1; p <= patternsInLevel; ++p) {
            ids += (p > 1 ? ";" : "") + std::to_string(p);
            rates += (p > 1 ? ";1" : "1");
        }
        TableManager t;
        Load(t.obstacleList, *source.tables("Tables/obstacleFile.txt"));
        Load(t.speedlist, "1,0,300,2\n3,300,0," + std::to_string(speed) + "\n");
        Load(t.obstacleLevelList, "1,0,400," + ids + "," + rates + ",20\n");
        Load(t.obstaclePatternList, rows);
        std::string error;
        std::optional<CheckSetup> setup = MakeSetup(t, source, error);
        EXPECT_TRUE(setup) << error;
        // A function that returns a value cannot use ASSERT, so a failed setup gives an empty
        // list, which the callers' size checks then catch.
        if (!setup) return {};
        // Set after MakeSetup, which makes the whole setup, and before the search that reads it.
        setup->search.maxStates = maxStates;
        return CheckPatterns(t, *setup);
    }

    TableManager tables;
    PatternSource source;
};

// A column of small rocks in every other slot covers the whole height.
std::vector<std::pair<int, int>> Wall() { return {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}, {11, 1}}; }

// Pattern 2 has passable rows before and after its wall, so the expected column 120 shows that the
// verdict names the obstacle that blocks, not the first or last one. Pattern 3 has nothing but the
// wall.
TEST_F(CraftedPatternTest, AFullWallBlocksItsPatternAtItsColumn) {
    const std::string rows = Row(1, 30, {{3, 1}}) + Row(1, 90, {{9, 1}}) +  // pattern 1 has a way
                             Row(2, 40, {{9, 2}}) + Row(2, 120, Wall()) + Row(2, 200, {{5, 3}}) +
                             Row(3, 25, Wall());
    const std::vector<PatternVerdict> verdicts = Check(rows, 9.9f, 3);
    ASSERT_EQ(verdicts.size(), 3u);
    EXPECT_TRUE(verdicts[0].passed);
    for (size_t i : {1u, 2u}) {
        EXPECT_FALSE(verdicts[i].passed) << "pattern " << verdicts[i].pattern;
        EXPECT_EQ(verdicts[i].column, i == 1 ? 120 : 25) << "pattern " << verdicts[i].pattern;
    }
    PatternReport report;
    report.verdicts = verdicts;
    EXPECT_FALSE(report.Ok());
    const std::vector<std::string> lines = report.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "pattern 1 ok");
    // With position 0, rfind works as a starts-with test; the slot number that follows is left
    // open.
    EXPECT_EQ(lines[1].rfind("pattern 2 blocked at cell (column 120, slot ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("pattern 3 blocked at cell (column 25, slot ", 0), 0u) << lines[2];
    EXPECT_EQ(report.Summary(), "Pattern check FAILED: 2 of 3 patterns are blocked.");
}

TEST_F(CraftedPatternTest, ARiseAfterALowPassagePassesOnlyWithRoomForTheTopSpeed) {
    // Low passage (kelp over slots 4 to 11) from column 1 to 22, then kelp over slots 0 to 7
    // `gap` columns later: the player has to climb from the floor to the top in between.
    struct Case {
        int gap;
        float speed;
        bool passes;
    };
    // The cases bracket the limit from both sides: at speed 26 a gap of 4 is enough and 3 is not,
    // while at 9.9 a gap of 3 is enough and 2 is not.
    const Case cases[] = {
        {4, 26.0f, true},
        {3, 9.9f, true},
        {3, 26.0f, false},  // the same room at a much higher speed is too little
        {2, 9.9f, false},
    };
    for (const Case& c : cases) {
        std::string rows;
        // Each kelp is two columns wide and covers four slots up to its own, so steps of 2 leave
        // no hole and slots 7 and 11 together close 4 to 11. The last one, at 21, ends with column
        // 22.
        for (int column = 1; column <= 21; column += 2) rows += Row(1, column, {{7, 9}, {11, 9}});
        rows += Row(1, 23 + c.gap, {{3, 9}, {7, 9}});
        const std::vector<PatternVerdict> v = Check(rows, c.speed, 1);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].passed, c.passes) << "gap " << c.gap << " at speed " << c.speed;
        if (!c.passes) {
            // The way ends at the second barrier: column 25 for a gap of 2, 26 for a gap of 3.
            EXPECT_EQ(v[0].column, 23 + c.gap) << "gap " << c.gap << " at speed " << c.speed;
        }
    }
}

// The same course as the gap of 3 at speed 9.9, which passes above. Only the cap of 50 states
// differs, so the result must be undecided and not counted as blocked, yet the report as a whole
// still fails.
TEST_F(CraftedPatternTest, ASearchThatGivesUpSaysSoInsteadOfBlocked) {
    std::string rows;
    for (int column = 1; column <= 21; column += 2) rows += Row(1, column, {{7, 9}, {11, 9}});
    rows += Row(1, 26, {{3, 9}, {7, 9}});
    PatternReport report;
    report.verdicts = Check(rows, 9.9f, 1, 50);
    ASSERT_EQ(report.verdicts.size(), 1u);
    EXPECT_FALSE(report.verdicts[0].passed);
    EXPECT_TRUE(report.verdicts[0].undecided);
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(report.Lines().at(0).rfind("pattern 1 undecided after ", 0), 0u) << report.Lines().at(0);
    EXPECT_EQ(report.Summary(), "Pattern check FAILED: 0 of 1 patterns are blocked, 1 undecided.");
}

TEST_F(CraftedPatternTest, LevelsFollowEachOtherInChunksOfAHundredCells) {
    TableManager t;
    Load(t.obstacleLevelList, "1,0,250,1,1,5\n2,250,400,2,1,5\n3,650,100,3,1,5\n");
    const auto levels = RunLevels(t.obstacleLevelList);
    ASSERT_EQ(levels.size(), 3u) << "the last level repeats and is counted once";
    // Base column, first chunk and number of chunks. A length of 250 is rounded up to 3 chunks, so
    // the second level starts with chunk 3 although its base is 250; its 400 cells take 4 more,
    // which puts the third at chunk 7.
    const int expected[3][3] = {{0, 0, 3}, {250, 3, 4}, {650, 7, 1}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(levels[i].second.base, expected[i][0]) << "level " << i + 1;
        EXPECT_EQ(levels[i].second.firstChunk, expected[i][1]) << "level " << i + 1;
        EXPECT_EQ(levels[i].second.chunks, expected[i][2]) << "level " << i + 1;
    }
}

// Either wall would block the pattern if it were placed, so a pass proves that both were left out.
// The single rock at column 60 does lie in the chunk and leaves a way round.
TEST_F(CraftedPatternTest, RowsOutsideTheLoadedChunksAreNeverPlaced) {
    // A wall at column 0 (never inside a chunk) and beyond the level's only chunk.
    const std::string rows = Row(1, 0, Wall()) + Row(1, 150, Wall()) + Row(1, 60, {{5, 1}});
    TableManager t;
    Load(t.obstacleList, *source.tables("Tables/obstacleFile.txt"));
    Load(t.speedlist, "1,0,0,9.9\n");
    Load(t.obstacleLevelList, "1,0,100,1,1,20\n");
    Load(t.obstaclePatternList, rows);
    std::string error;
    const std::optional<CheckSetup> setup = MakeSetup(t, source, error);
    ASSERT_TRUE(setup) << error;
    const std::vector<PatternVerdict> v = CheckPatterns(t, *setup);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(v[0].passed);
}

}  // namespace
}  // namespace zuli::patterns
