/*
 * Checks the tables that drive a run, both cell by cell and against the rows of other tables that
 * their cells point to. CheckRunTables is the way in: it hands the same read-only TableManager and
 * the same ContentReport to one check after another. The checks pass nothing to each other, so
 * their order decides only the order of the findings. A check does not stop at its first finding;
 * a bad cell is reported with its row and column, while something absent from a table is reported
 * against the table as a whole.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/data/SkillType.h"
#include "tools/content_check/CheckHelpers.h"
#include "tools/content_check/ContentChecks.h"
#include "tools/content_check/GameNames.h"

namespace zuli::content {

namespace {

using DefineType = defineList::DefineType;

// Compared with the number of friendlist rows whose friends_id is above 0, not with the size of
// the table.
constexpr size_t kMinFriends = 6;
// Ids the game itself names: the tutorial's companion and the first booster's dash, whose end
// fades the booster's icon.
constexpr int32_t kTutorialCompanion = 11;
constexpr int32_t kBoosterDashSkill = 4;
// The start clock should be about a minute.
constexpr int kMinLifeTime = 40;
// Both limits are allowed values: 40 and 90 pass, 39 and 91 are reported.
constexpr int kMaxLifeTime = 90;

// Accepts exactly ten keys, the tens from 10 to 100. The modulo alone would let 0 and 110 through,
// so the range test is needed as well; 15 passes the range and fails the modulo.
bool IsHeightKey(int32_t key) { return key >= 10 && key <= 100 && key % 10 == 0; }

// A volley that warns at every height at once must leave the swimmer a way through.
constexpr int kMinFreeHeights = 3;

// Walks the ten height keys in order and restarts the count at each taken one. With 10, 20 and 60
// taken, 30 to 50 gives 3 and 70 to 100 gives 4, so the result is 4. An empty list gives 10.
// Values that are not height keys are never looked for, so they neither block a height nor break a
// run.
int LongestFreeRun(const std::vector<int32_t>& heights) {
    int longest = 0;
    int run = 0;
    for (int32_t key = 10; key <= 100; key += 10) {
        const bool taken = std::find(heights.begin(), heights.end(), key) != heights.end();
        run = taken ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

void CheckMissilePatterns(const TableManager& t, ContentReport& report) {
    const std::string& table = t.missilePatternList.TableName();
    std::set<int32_t> types;
    for (const auto& [id, row] : t.missilePatternList.Data) {
        types.insert(row.type);
        if (row.type < 0 || row.type > 2) report.Error(table, id, "type", "unknown volley type " + std::to_string(row.type));
        if (row.type == 2 && row.missile <= 0) report.Error(table, id, "missile", "an aimed volley needs missiles");
        // Only type 0 needs the gap, and it must be in one piece: 10, 40, 70 and 100 leave six
        // heights free but only two side by side, so that row is reported.
        if (row.type == 0 && LongestFreeRun(row.Listlocation) < kMinFreeHeights) {
            report.Error(table, id, "location",
                         "a volley at once must leave " + std::to_string(kMinFreeHeights) + " neighbouring heights free");
        }
        for (int32_t key : row.Listlocation) {
            if (!IsHeightKey(key)) {
                report.Error(table, id, "location", std::to_string(key) + " is not a height key (10, 20, ..., 100)");
            }
        }
    }
    // Runs after the row loop because the set of types must be complete. An unknown type in the
    // set satisfies none of the three lookups, and an empty table yields one finding for each
    // type.
    for (int32_t type = 0; type <= 2; ++type) {
        if (!types.count(type)) report.TableError(table, "no volley of type " + std::to_string(type));
    }
}

// The rounds tables of missiles and companions share one layout.
template <class List, class Row, class Target>
void CheckRounds(const List& list, const RateSet Row::*rates, const Target& targets, std::string_view what,
                 ContentReport& report) {
    const std::string& table = list.TableName();
    if (list.Data.empty()) report.TableError(table, "has no rounds");
    for (const auto& [id, row] : list.Data) {
        // The row is bound by reference, so its address is that of the element inside Data and can
        // be compared with the last one. Binding by value would make this false for every row.
        // back() is reached only inside the loop, so never on an empty list.
        const bool last = &row == &list.Data.back().second;
        // Equal times are refused too: 0 to 1 is a valid pause, 2 to 2 is not.
        if (row.time_min < 0 || row.time_min >= row.time_max) {
            report.Error(table, id, "time_max", "the pause needs 0 <= time_min < time_max");
        }
        if (row.round_max == 0 && !last) {
            report.Error(table, id, "round_max", "0 serves no round except on the last row");
        }
        // The two row types keep their rates in differently named fields, so the caller passes a
        // member pointer and the rest of the function stays the same for both.
        const RateSet& set = row.*rates;
        // The exact match check runs only when CheckRateSet returned true for this set. The lookup
        // of the entries below runs either way, so bad rates do not hide an unknown id.
        if (CheckRateSet(report, table, id, "ids", set)) CheckExactMatchRates(report, table, id, set);
        for (const RateData& entry : set.Rate) {
            if (!targets.GetRow(entry.PatternIdx)) {
                report.Error(table, id, "ids",
                             std::string(what) + " " + std::to_string(entry.PatternIdx) + " is not in " +
                                 targets.TableName());
            }
        }
    }
}

// Looks both ways: each id in kTriggers needs a row, and each row needs an id that is a trigger.
// The type then has to fit the id.
void CheckTriggers(const TableManager& t, ContentReport& report) {
    const std::string& table = t.triggerList.TableName();
    for (int32_t id : kTriggers) {
        if (!t.triggerList.GetRow(id)) report.TableError(table, "trigger " + std::to_string(id) + " has no row");
    }
    for (const auto& [id, row] : t.triggerList.Data) {
        if (!IsTrigger(id)) report.Error(table, id, "id", "not a trigger course type (91 to 93)");
        // The id fixes the type: 91 goes with 1, 92 with 2 and 93 with 3. The second branch asks
        // IsTrigger again so that a row already reported for its id does not get a mismatch on
        // top.
        if (row.type < 1 || row.type > 3) {
            report.Error(table, id, "type", "unknown trigger type " + std::to_string(row.type));
        } else if (IsTrigger(id) && row.type != id - 90) {
            report.Error(table, id, "type", "type " + std::to_string(row.type) + " does not match trigger " +
                                                std::to_string(id));
        }
        if (row.MissileType != 1 && row.MissileType != 2) {
            report.Error(table, id, "MissileType", "must be 1 (hurdle) or 2 (missile)");
        }
        // The result is not used: unlike the rounds tables, triggers get no exact match check.
        CheckRateSet(report, table, id, "ids", row.triggerRate);
        for (const RateData& entry : row.triggerRate.Rate) {
            // What an entry's id means depends on the row's type, which picks the table to search:
            // missile patterns for 1, items for 2, companions for 3. With a type outside that
            // range no branch applies, and the entries are not looked up.
            const int32_t target = entry.PatternIdx;
            const std::string name = std::to_string(target);
            if (row.type == 1 && !t.missilePatternList.GetRow(target)) {
                report.Error(table, id, "ids", "missile pattern " + name + " is not in " + t.missilePatternList.TableName());
            } else if (row.type == 2 && (!t.itemlist.GetRow(target) || !IsCourseItem(target))) {
                report.Error(table, id, "ids", "item " + name + " is not a course item of " + t.itemlist.TableName());
            } else if (row.type == 3 && !t.friendResList.GetRow(target)) {
                report.Error(table, id, "ids", "companion " + name + " is not in " + t.friendResList.TableName());
            }
        }
    }
}

void CheckFriends(const TableManager& t, ContentReport& report) {
    if (!t.friendResList.GetRow(kTutorialCompanion)) {
        report.TableError(t.friendResList.TableName(),
                          "the tutorial's companion " + std::to_string(kTutorialCompanion) + " has no row");
    }
    for (const auto& [id, row] : t.friendResList.Data) {
        if (row.res.empty()) report.Error(t.friendResList.TableName(), id, "res", "empty template name");
    }
    const std::string& table = t.friendlist.TableName();
    size_t rescued = 0;
    for (const auto& [id, row] : t.friendlist.Data) {
        // A row with friends_id 0 or below has no companion to rescue, so its count and reward are
        // not looked at and it does not help to reach kMinFriends.
        if (row.friends_id <= 0) continue;
        // Counted before the cells are checked, so a row with a bad reward gives its own finding
        // without also lowering the total.
        ++rescued;
        if (!t.friendResList.GetRow(row.friends_id)) {
            report.Error(table, id, "friends_id",
                         "companion " + std::to_string(row.friends_id) + " is not in " + t.friendResList.TableName());
        }
        if (row.count <= 0) report.Error(table, id, "count", "a rescue reward needs a rescue count");
        if (row.reward <= 0) report.Error(table, id, "reward", "a rescue reward needs an amount");
    }
    if (rescued < kMinFriends) {
        report.TableError(table, "has " + std::to_string(rescued) + " companions with rescue rewards, needs at least " +
                                     std::to_string(kMinFriends));
    }
}

void CheckItems(const TableManager& t, ContentReport& report) {
    const std::string& table = t.itemlist.TableName();
    // Rows beyond the course items are allowed; they go through the same cell checks below. An
    // item with an empty skillList passes, as there is no skill to look up.
    for (int32_t type : kCourseItems) {
        if (!t.itemlist.GetRow(type)) report.TableError(table, "course item " + std::to_string(type) + " has no row");
    }
    for (const auto& [id, row] : t.itemlist.Data) {
        if (row.res.empty()) report.Error(table, id, "res", "empty template name");
        for (int32_t skill : row.skillList) {
            if (!t.skilllist.GetRow(skill)) {
                report.Error(table, id, "skillList",
                             "skill " + std::to_string(skill) + " is not in " + t.skilllist.TableName());
            }
        }
    }
}

void CheckSkills(const TableManager& t, ContentReport& report) {
    const std::string& table = t.skilllist.TableName();
    std::set<int32_t> types;
    for (const auto& [id, row] : t.skilllist.Data) {
        types.insert(row.type);
        // The range test comes first so that the cast to SkillType and IsTimedSkill only see
        // values from 0 to kLastSkillType.
        if (row.type < 0 || row.type > kLastSkillType) {
            report.Error(table, id, "type", "unknown skill type " + std::to_string(row.type));
        } else if (IsTimedSkill(static_cast<SkillType>(row.type)) && row.time <= 0) {
            report.Error(table, id, "time", "a timed skill needs a duration, or it never ends");
        }
    }
    // Starts at 1: a row may have type 0, but none is required. Each type from 1 up needs a skill
    // that uses it and a row of its own in skilltypelist, and the two are reported separately.
    for (int32_t type = 1; type <= kLastSkillType; ++type) {
        if (!types.count(type)) report.TableError(table, "no skill of type " + std::to_string(type));
        if (!t.skilltypelist.GetRow(type)) {
            report.TableError(t.skilltypelist.TableName(), "skill type " + std::to_string(type) + " has no row");
        }
    }
}

void CheckDefine(const TableManager& t, ContentReport& report) {
    const defineList& define = t.definelist;
    const std::string& table = define.TableName();
    // Tests for the rows themselves, apart from the values tested below, so that a key without a
    // row is named as such.
    for (int32_t key = 1; key <= kDefineKeyCount; ++key) {
        if (!define.GetRow(key)) report.TableError(table, "key " + std::to_string(key) + " has no row");
    }
    auto value = [&](DefineType key) { return define.GetValue(key); };
    auto row = [](DefineType key) { return static_cast<long long>(key); };

    // Each booster takes three keys in a row: currency, price, item. Slot 0 uses keys 1 to 3, slot
    // 1 uses 4 to 6 and slot 2 uses 7 to 9, so the enum values must keep this spacing.
    for (int slot = 0; slot < 3; ++slot) {
        const auto type = static_cast<DefineType>(1 + 3 * slot);
        const auto price = static_cast<DefineType>(2 + 3 * slot);
        const auto item = static_cast<DefineType>(3 + 3 * slot);
        if (value(type) != 1 && value(type) != 2) report.Error(table, row(type), "Value", "booster currency must be 1 or 2");
        if (value(price) <= 0) report.Error(table, row(price), "Value", "booster price must be above 0");
        const itemRow* boosterItem = t.itemlist.GetRow(value(item));
        if (!boosterItem) {
            report.Error(table, row(item), "Value",
                         "booster item " + std::to_string(value(item)) + " is not in " + t.itemlist.TableName());
        } else if (slot == 0 && std::find(boosterItem->skillList.begin(), boosterItem->skillList.end(),
                                          kBoosterDashSkill) == boosterItem->skillList.end()) {
            report.Error(table, row(item), "Value",
                         "the first booster's item must grant the dash skill " + std::to_string(kBoosterDashSkill));
        }
    }
    const int revive = value(DefineType::ReviveType);
    if (revive < 1 || revive > 3) report.Error(table, row(DefineType::ReviveType), "Value", "must be 1, 2 or 3");
    const skillRow* fever = t.skilllist.GetRow(value(DefineType::FeverSkill));
    if (!fever) {
        report.Error(table, row(DefineType::FeverSkill), "Value",
                     "skill " + std::to_string(value(DefineType::FeverSkill)) + " is not in " + t.skilllist.TableName());
    } else if (fever->type != static_cast<int32_t>(SkillType::Skill_FeverDash)) {
        report.Error(table, row(DefineType::FeverSkill), "Value", "the fever skill must be a fever dash (type 15)");
    }
    const int life = value(DefineType::LifeTime);
    if (life < kMinLifeTime || life > kMaxLifeTime) {
        report.Error(table, row(DefineType::LifeTime), "Value",
                     "a start clock of " + std::to_string(life) + " s is far from a minute");
    }
    // Zero is refused for these keys, whereas ReviveCnt below may be 0 and only fails when
    // negative.
    for (DefineType key : {DefineType::ObstacleTime, DefineType::FeverMaxCnt, DefineType::FeverCoinCnt,
                           DefineType::Coin1Value, DefineType::ScoreDis}) {
        if (value(key) <= 0) report.Error(table, row(key), "Value", "must be above 0");
    }
    if (value(DefineType::ReviveCnt) < 0) report.Error(table, row(DefineType::ReviveCnt), "Value", "cannot be negative");
}

}  // namespace

void CheckRunTables(const TableManager& tables, ContentReport& report) {
    CheckMissilePatterns(tables, report);
    // Missile rounds draw their ids from missilePatternList and companion rounds from
    // friendResList; the text passed along only words the message.
    CheckRounds(tables.missileLevelList, &missile_levelRow::MissileRate, tables.missilePatternList, "missile pattern",
                report);
    CheckRounds(tables.friendLevelList, &friends_levelRow::FriendRate, tables.friendResList, "companion", report);
    CheckTriggers(tables, report);
    CheckFriends(tables, report);
    CheckItems(tables, report);
    CheckSkills(tables, report);
    CheckDefine(tables, report);
}

}  // namespace zuli::content
