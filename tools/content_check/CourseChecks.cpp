/*
 * Checks the tables that lay out the course and reports what is missing, out of order or never
 * used. The helpers only read the tables and add to the shared report, and they go on after an
 * error so that one run lists as much as possible. CheckLevels has to run before CheckPatterns,
 * because it returns the shortest level that uses each pattern and the pattern rows are measured
 * against that length. Types are sorted into obstacles, coins, items and triggers by the ranges in
 * GameNames.h, and each kind is looked up in its own table.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "tools/content_check/CheckHelpers.h"
#include "tools/content_check/ContentChecks.h"
#include "tools/content_check/GameNames.h"

namespace zuli::content {

namespace {

// These are lower bounds on content, not exact sizes. Patterns and coin figures are counted by
// index, so several rows of one pattern count once.
constexpr size_t kMinSpeedStages = 8;
constexpr size_t kMinLevels = 10;
constexpr size_t kMinPatterns = 30;
constexpr size_t kMinCoinFigures = 15;

// Stands in for a column name, so a bad slot reads as "row 12, column slot 3" in the report.
std::string SlotColumn(int32_t slot) { return "slot " + std::to_string(slot); }

// Walks 1 to 43 but skips the gap from 14 to 39, which leaves 13 obstacles and 4 coins. A missing
// type is a table error because there is no row to name.
void CheckObstacleLooks(const TableManager& t, ContentReport& report) {
    const std::string& table = t.obstacleList.TableName();
    for (int32_t type = kFirstObstacle; type <= kLastCoin; ++type) {
        if (!IsObstacle(type) && !IsCoin(type)) continue;
        const obstacleRow* row = t.obstacleList.GetRow(type);
        if (!row) {
            report.TableError(table, "course type " + std::to_string(type) + " has no row, so it has no look");
        } else if (row->res.empty()) {
            report.Error(table, type, "res", "empty template name");
        }
    }
}

// Here distance_max is where a stage ends, and 0 means it has no end. Stages 0 to 100, 100 to 250
// and 250 to 0 pass if their speeds are positive and never drop.
void CheckSpeed(const TableManager& t, ContentReport& report) {
    const auto& stages = t.speedlist.Data;
    const std::string& table = t.speedlist.TableName();
    if (stages.size() < kMinSpeedStages) {
        report.TableError(table, "has " + std::to_string(stages.size()) + " stages, needs at least " +
                                     std::to_string(kMinSpeedStages));
    }
    // back() on an empty list is undefined, and the stage count above has already reported the
    // empty table.
    if (stages.empty()) return;
    if (stages.back().second.distance_max != 0) {
        report.Error(table, stages.back().first, "distance_max",
                     "the last stage must be open-ended (0), or long runs fall back to it early");
    }
    const speedRow* previous = nullptr;
    for (const auto& [id, row] : stages) {
        // The last stage is recognised by its address, since ids need not be consecutive. This
        // works only while row is a reference into the list; a copy would never match.
        const bool last = &row == &stages.back().second;
        if (row.speed <= 0) report.Error(table, id, "speed", "must be above 0");
        if (!last && row.distance_max == 0) {
            report.Error(table, id, "distance_max", "0 before the last stage hides every stage after it");
        }
        if (previous) {
            // The last stage is left out because its 0 would always fail against a positive end
            // before it. A 0 in the middle is reported here as well as above, once there is a
            // stage before it.
            if (!last && row.distance_max <= previous->distance_max) {
                report.Error(table, id, "distance_max", "stage ends must rise");
            }
            // Equal speeds pass; only a drop is an error.
            if (row.speed < previous->speed) report.Error(table, id, "speed", "slower than the stage before");
            // Neighbouring stages must meet exactly. With an end at 100, a next start of 90
            // overlaps and 110 leaves a gap, and both are reported.
            if (row.distance_min != previous->distance_max) {
                report.Error(table, id, "distance_min",
                             "starts at " + std::to_string(row.distance_min) + ", the stage before ends at " +
                                 std::to_string(previous->distance_max));
            }
        }
        previous = &row;
    }
}

void CheckCoinPatterns(const TableManager& t, ContentReport& report) {
    const auto& figures = t.coinPatternList.DicData;
    const std::string& table = t.coinPatternList.TableName();
    if (figures.size() < kMinCoinFigures) {
        report.TableError(table, "has " + std::to_string(figures.size()) + " coin figures, needs at least " +
                                     std::to_string(kMinCoinFigures));
    }
    for (const auto& [index, rows] : figures) {
        size_t coins = 0;
        for (const coin_patternRow& row : rows) {
            for (const obstacleSlotData& slot : row.ListSlot) {
                // Counts every slot entry, even one of a wrong type. A figure filled with wrong
                // types therefore gets its slot errors but not the "holds no coins" error as well.
                ++coins;
                if (!IsCoin(slot.obstacleIdx)) {
                    report.Error(table, row.patternid, SlotColumn(slot.Slot),
                                 std::to_string(slot.obstacleIdx) + " is not a coin type (40 to 43)");
                }
            }
        }
        if (coins == 0) report.TableError(table, "coin figure " + std::to_string(index) + " holds no coins");
    }
}

// Level length of each pattern's levels, for the patterns that the levels name.
std::map<int32_t, int32_t> CheckLevels(const TableManager& t, ContentReport& report) {
    // Filled only with patterns that a level names and that exist, so a pattern without an entry
    // is one that no level uses.
    std::map<int32_t, int32_t> shortestLevel;
    const auto& levels = t.obstacleLevelList.Data;
    const std::string& table = t.obstacleLevelList.TableName();
    if (levels.size() < kMinLevels) {
        report.TableError(table, "has " + std::to_string(levels.size()) + " levels, needs at least " +
                                     std::to_string(kMinLevels));
    }
    // The first level must start at 0, and each later one where the level before it ends.
    int32_t expectedStart = 0;
    for (const auto& [id, row] : levels) {
        if (row.distance_min != expectedStart) {
            report.Error(table, id, "distance_min",
                         "starts at " + std::to_string(row.distance_min) + ", the level before ends at " +
                             std::to_string(expectedStart));
        }
        if (row.distance_max <= 0) {
            report.Error(table, id, "distance_max", "a level needs a positive length, or its goal never comes");
        }
        if (row.AddTime <= 0) report.Error(table, id, "AddTime", "the goal must grant time");
        // In this table distance_max is a length, unlike in the speed table. A level with
        // distance_min 300 and distance_max 400 ends at 700. The sum uses the row's own start, so
        // one misplaced level does not make all the later ones fail.
        expectedStart = row.distance_min + row.distance_max;
        // The exact match check runs only on a rate set that CheckRateSet accepted.
        if (CheckRateSet(report, table, id, "ids", row.obstacleRate)) {
            CheckExactMatchRates(report, table, id, row.obstacleRate);
        }
        for (const RateData& entry : row.obstacleRate.Rate) {
            if (!t.obstaclePatternList.GetObstaclePatternIdx(entry.PatternIdx)) {
                report.Error(table, id, "ids",
                             "course pattern " + std::to_string(entry.PatternIdx) + " is not in " +
                                 t.obstaclePatternList.TableName());
                continue;
            }
            // A pattern can appear in several levels and has to fit all of them. If pattern 7 is
            // used by levels of 300 and 200 cells, 200 is kept.
            auto [it, added] = shortestLevel.try_emplace(entry.PatternIdx, row.distance_max);
            if (!added) it->second = std::min(it->second, row.distance_max);
        }
    }
    return shortestLevel;
}

// The four kinds do not overlap, so the order of the branches does not matter. A number outside
// all of them, such as 20 or 56, ends in the last branch. An item or trigger needs a row in its
// own table, while obstacles and coins share the obstacle table.
void CheckPatternSlot(const TableManager& t, ContentReport& report, const obstacle_patternRow& row,
                      const obstacleSlotData& slot) {
    const std::string& table = t.obstaclePatternList.TableName();
    const int32_t type = slot.obstacleIdx;
    const std::string column = SlotColumn(slot.Slot);
    if (IsObstacle(type) || IsCoin(type)) {
        if (!t.obstacleList.GetRow(type)) {
            report.Error(table, row.id, column,
                         "course type " + std::to_string(type) + " has no look in " + t.obstacleList.TableName());
        }
    } else if (IsCourseItem(type)) {
        if (!t.itemlist.GetRow(type)) {
            report.Error(table, row.id, column, "item " + std::to_string(type) + " is not in " + t.itemlist.TableName());
        }
    } else if (IsTrigger(type)) {
        if (!t.triggerList.GetRow(type)) {
            report.Error(table, row.id, column,
                         "trigger " + std::to_string(type) + " is not in " + t.triggerList.TableName());
        }
    } else {
        report.Error(table, row.id, column, "unknown course type " + std::to_string(type));
    }
}

// Works in both directions: what a pattern names must exist, and what the game offers must be
// placed by some pattern.
void CheckPatterns(const TableManager& t, ContentReport& report, const std::map<int32_t, int32_t>& shortestLevel) {
    const auto& patterns = t.obstaclePatternList.DicData;
    const std::string& table = t.obstaclePatternList.TableName();
    if (patterns.size() < kMinPatterns) {
        report.TableError(table, "has " + std::to_string(patterns.size()) + " course patterns, needs at least " +
                                     std::to_string(kMinPatterns));
    }
    // Collects the slot types of all patterns for the loops at the end. Coins need only a flag,
    // because any coin type will do there.
    std::set<int32_t> placed;
    bool coins = false;
    for (const auto& [index, rows] : patterns) {
        // An unused pattern is reported once and its rows are still checked, only without an upper
        // limit for the distance.
        const auto level = shortestLevel.find(index);
        if (level == shortestLevel.end()) {
            report.TableError(table, "course pattern " + std::to_string(index) + " is used by no level");
        }
        for (const obstacle_patternRow& row : rows) {
            // Both ends are allowed: in a level of 200 cells, 0 and 200 pass while -1 and 201 are
            // errors.
            if (row.distance < 0 || (level != shortestLevel.end() && row.distance > level->second)) {
                report.Error(table, row.id, "distance",
                             std::to_string(row.distance) + " lies outside its level" +
                                 (level != shortestLevel.end() ? " of " + std::to_string(level->second) + " cells"
                                                               : std::string()));
            }
            for (const obstacleSlotData& slot : row.ListSlot) {
                placed.insert(slot.obstacleIdx);
                coins = coins || IsCoin(slot.obstacleIdx);
                CheckPatternSlot(t, report, row, slot);
            }
            // Zero or a negative number means the row has no coin figure.
            if (row.coinPattern > 0) {
                if (!t.coinPatternList.GetRow(row.coinPattern)) {
                    report.Error(table, row.id, "coinPattern",
                                 "coin pattern " + std::to_string(row.coinPattern) + " is not in " +
                                     t.coinPatternList.TableName());
                } else {
                    // The link alone counts as coins; a figure that turns out to be empty is
                    // reported by CheckCoinPatterns.
                    coins = true;
                }
            }
        }
    }
    // The course should show every kind of actor the game has.
    for (int32_t type = kFirstObstacle; type <= kLastObstacle; ++type) {
        if (!placed.count(type)) report.TableError(table, "obstacle type " + std::to_string(type) + " is never placed");
    }
    // The items are a list and not a range, because 56 is missing between 55 and 57.
    for (int32_t type : kCourseItems) {
        if (!placed.count(type)) report.TableError(table, "item " + std::to_string(type) + " is never placed");
    }
    for (int32_t type : kTriggers) {
        if (!placed.count(type)) report.TableError(table, "trigger " + std::to_string(type) + " is never placed");
    }
    if (!coins) report.TableError(table, "no pattern lays out coins");
}

}  // namespace

void CheckCourseTables(const TableManager& tables, ContentReport& report) {
    CheckObstacleLooks(tables, report);
    CheckSpeed(tables, report);
    CheckCoinPatterns(tables, report);
    // The argument is evaluated first, so all levels have been read before the first pattern is
    // checked.
    CheckPatterns(tables, report, CheckLevels(tables, report));
}

}  // namespace zuli::content
