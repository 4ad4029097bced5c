/*
 * Runs whole loads of TableManager against an in-memory text source instead of real files. Loader
 * supplies one valid text per table and records the requested paths and the log lines, so a test
 * can check the order of loading and the point where it stopped. A test changes or removes a text
 * before the load to force a failure. Success arrives through the callback of Initialize or the
 * return value of Load, and the reason for a failure through LastError and the log.
 */
#include "game/data/TableManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zuli {
namespace {

// The order matters to the tests below: paths must be requested in exactly this sequence, and the
// failure cases count on skillFile being the eleventh entry.
const std::vector<std::string> kLoadOrder = {
    "missile_levelFile", "missile_patternFile", "obstacleFile",      "obstacle_levelFile",
    "obstacle_patternFile", "friendsFile",      "friends_levelFile", "triggerFile",
    "itemFile",          "speedFile",           "skillFile",         "skilltypeFile",
    "defineFile",        "coin_patternFile",    "localstringFile",   "costumeFile",
    "friendFile",        "TreasureFile",        "soundFile",         "shopFile",
    "rewardFile",        "gacha_table_dailyFile", "attendanceFile",  "item_defineFile",
};

// One small valid text per table.
std::map<std::string, std::string> ValidTables() {
    // The keys must match the names in kLoadOrder. A name without an entry makes the source return
    // nothing, and the load then fails at that table.
    return {
        {"missile_levelFile", "1,0,3,2,4,1;2,1;1\n"},
        {"missile_patternFile", "1,0,0,10;20\n"},
        {"obstacleFile", "1,rock\n40,coin\n"},
        {"obstacle_levelFile", "1,0,50,1,1,20\n"},
        {"obstacle_patternFile", "1,1,0,1,,,,,,,,,,,,0\n"},
        {"friendsFile", "1,fish\n"},
        {"friends_levelFile", "1,0,0,5,10,1,1\n"},
        {"triggerFile", "91,1,1,1,1\n"},
        {"itemFile", "52,dash,100\n"},
        {"speedFile", "1,0,0,5.5\n"},
        {"skillFile", "100,12,5,2.5\n"},
        {"skilltypeFile", "12,fx_dash,0\n"},
        {"defineFile", "27,60\n"},
        {"coin_patternFile", "1,1,0,40,,,,,,,,,,,\n"},
        {"localstringFile", "text_ok,kr,en,de,hi,ru,br,tw,it,fr,es,jp,tr,cn\n"},
        {"costumeFile", "1,1,pic,skin,name,1,1,0,,0,,0,,0,\n"},
        {"friendFile", "1,1,pic,name,1,5,1,100\n"},
        {"TreasureFile", "1,1,pic,name,1,10,0,\n"},
        {"soundFile", "BGM_Lobby,2,1,lobby\n"},
        {"shopFile", "1,2,0,1,500,,0,1,0\n"},
        {"rewardFile", "1,1,1,0,100,0\n"},
        {"gacha_table_dailyFile", ""},  // an empty table loads with no rows
        {"attendanceFile", "1,1,100,2,5\n"},
        {"item_defineFile", "1,1\n2,2\n"},
    };
}

// Both functions it hands out capture this, so a Loader must outlive the load that uses them and
// must not be moved or copied in between.
struct Loader {
    std::map<std::string, std::string> texts = ValidTables();
    std::vector<std::string> asked;
    std::vector<std::string> log;

    TableManager::TextSource Source() {
        return [this](const std::string& path) -> std::optional<std::string> {
            // The path is recorded before it is looked up, so a request that fails is still the
            // last one in the list.
            asked.push_back(path);
            const std::string prefix = "Tables/";
            const std::string suffix = ".txt";
            // The length check keeps the count given to substr below from wrapping around. For
            // "Tables/skillFile.txt" it is 20 - 7 - 4 = 9, which leaves "skillFile".
            if (path.rfind(prefix, 0) != 0 || path.size() < prefix.size() + suffix.size()) return std::nullopt;
            const auto it = texts.find(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
            if (it == texts.end()) return std::nullopt;
            return it->second;
        };
    }
    TableManager::LogSink Sink() {
        return [this](std::string_view line) { log.emplace_back(line); };
    }
};

TEST(TableManagerTest, LoadsEveryTableInOrder) {
    Loader loader;
    TableManager tables;
    // Kept apart from success, so that a callback that was not called can be told from one that
    // reported a failure.
    bool reported = false;
    bool success = false;
    tables.Initialize(
        loader.Source(),
        [&](bool ok) {
            reported = true;
            success = ok;
        },
        loader.Sink());
    ASSERT_TRUE(reported);
    EXPECT_TRUE(success) << tables.LastError();
    EXPECT_TRUE(loader.log.empty());

    std::vector<std::string> expectedPaths;
    for (const std::string& name : kLoadOrder) expectedPaths.push_back("Tables/" + name + ".txt");
    EXPECT_EQ(loader.asked, expectedPaths);
    // Has to stop the test on a mismatch, because the loop below indexes the queue by the length
    // of kLoadOrder.
    ASSERT_EQ(tables.LoadQueue().size(), kLoadOrder.size());
    for (size_t i = 0; i < kLoadOrder.size(); ++i) {
        EXPECT_EQ(tables.LoadQueue()[i].path, kLoadOrder[i]);
        EXPECT_EQ(tables.LoadQueue()[i].tableList->TableName(), kLoadOrder[i]);
    }

    // The next checks sample tables from different places in the queue, to show that each text
    // reached its own list and that lookups built on the rows work after the load.
    EXPECT_EQ(tables.definelist.GetValue(defineList::DefineType::LifeTime), 60);
    EXPECT_EQ(tables.item_defineList.GetRow(2)->type, static_cast<int>(TableManager::ItemDefineType::cash));
    EXPECT_NE(tables.obstaclePatternList.GetObstaclePatternIdx(1), nullptr);
    EXPECT_EQ(tables.coinPatternList.GetTotalRow(1), 1);
    EXPECT_NE(tables.soundList.GetRow("BGM_Lobby"), nullptr);
    // A text without records counts as a successful load, so this table is empty although success
    // is true.
    EXPECT_TRUE(tables.gacha_table_dailyList.Data.empty());
}

TEST(TableManagerTest, StopsAtTheFirstFailedTable) {
    // Both cases fail at the same table in different ways: one has no text, the other has a good
    // record followed by one with "x" in a numeric column. The checks on what was loaded before
    // and after it can then be shared.
    struct Case {
        const char* name;
        const char* table;
        std::optional<std::string> text;  // nothing: the table is missing
        std::string errorPart;
    };
    const Case cases[] = {
        {"missing skill table", "skillFile", std::nullopt, "no text at \"Tables/skillFile.txt\""},
        {"conversion error in the skill table", "skillFile", "100,12,5,2.5\n101,12,x,1\n",
         "Table \"skillFile\", record 2 (line 2), column 3 \"time\""},
    };
    for (const Case& c : cases) {
        Loader loader;
        if (c.text) {
            loader.texts[c.table] = *c.text;
        } else {
            loader.texts.erase(c.table);
        }
        // A new manager for each case, so that rows from the case before can't satisfy the checks.
        TableManager tables;
        EXPECT_FALSE(tables.Load(loader.Source(), loader.Sink())) << c.name;
        EXPECT_NE(tables.LastError().find(c.errorPart), std::string::npos) << c.name << ": " << tables.LastError();
        // A failure is logged exactly once. The size is asserted because the next line reads the
        // first entry.
        ASSERT_EQ(loader.log.size(), 1u) << c.name;
        EXPECT_NE(loader.log[0].find(c.errorPart), std::string::npos) << c.name << ": " << loader.log[0];

        // Tables 1 to 10 loaded, nothing behind the skill table was asked for.
        EXPECT_EQ(loader.asked.size(), 11u) << c.name;
        EXPECT_EQ(loader.asked.back(), "Tables/skillFile.txt") << c.name;
        EXPECT_NE(tables.missileLevelList.GetRow(1), nullptr) << c.name;
        EXPECT_NE(tables.speedlist.GetRow(1), nullptr) << c.name;
        EXPECT_TRUE(tables.skilltypelist.Data.empty()) << c.name;
        EXPECT_TRUE(tables.item_defineList.Data.empty()) << c.name;
        // LifeTime is 60 in the valid texts, but defineFile comes after skillFile in the queue. An
        // unloaded define reads as 0 and not as an error.
        EXPECT_EQ(tables.definelist.GetValue(defineList::DefineType::LifeTime), 0) << c.name;
        // Rows before the failing record stay.
        EXPECT_EQ(tables.skilllist.GetRow(100) != nullptr, c.text.has_value()) << c.name;
    }
}

TEST(TableManagerTest, ASourceThatThrowsFailsTheLoad) {
    TableManager tables;
    // Throws on the first request, so the error has to name the first table of the load order
    // along with the text of the exception.
    const TableManager::TextSource throwing = [](const std::string&) -> std::optional<std::string> {
        throw std::runtime_error("bundle is corrupt");
    };
    // Starts as true so that the check below passes only if the callback really ran and reported
    // false.
    bool success = true;
    EXPECT_NO_THROW(tables.Initialize(throwing, [&](bool ok) { success = ok; }));
    EXPECT_FALSE(success);
    EXPECT_NE(tables.LastError().find("missile_levelFile"), std::string::npos) << tables.LastError();
    EXPECT_NE(tables.LastError().find("bundle is corrupt"), std::string::npos) << tables.LastError();

    // An empty function as source must make the load fail, not throw std::bad_function_call out of
    // Load.
    EXPECT_FALSE(tables.Load(TableManager::TextSource()));
}

}  // namespace
}  // namespace zuli
