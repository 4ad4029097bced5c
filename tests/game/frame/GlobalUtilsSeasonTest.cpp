/*
 * Checks how year-and-week season numbers become titles and month-week texts in several languages.
 * The fixture loads the real text table and hands it to LocalString, whose current language then
 * decides the wording GlobalUtils returns; two calendar helpers are checked directly as well.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/data/localstringList.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/frame/localisation/LocalString.h"

namespace zuli {
namespace {

// The season texts as the ranking popup shows them, from the shipped text table.
class GlobalUtilsSeasonTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("ZULI_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        std::ifstream in(std::filesystem::path(source) / "content/Tables/localstring.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(table_.SetRow(text.str()).IsOk());
        LocalString::SetTable(&table_);
    }
    // LocalString was given a pointer to table_, so it is cleared before the fixture and its table
    // go.
    void TearDown() override {
        LocalString::SetTable(nullptr);
        LocalString::ForceInitialize(Language::en);
    }

    localstringList table_;
};

TEST_F(GlobalUtilsSeasonTest, SeasonTitlesAndWeekInfo) {
    struct Case {
        Language lang;
        int season;
        const char* title;
        const char* info;
    };
    // A season is year * 100 + week. Week 43 of 2021 starts on Monday 18 October; October's first
    // week holds only the 1st to the 3rd, so that Monday opens week 4.
    const Case cases[] = {
        {Language::en, 202143, "2021, week 43", "Week 4 of 10/2021"},
        {Language::ko, 202143, "2021년 43주차", "2021년 10월 4주차"},
        // Week 1 of a year whose 1 January is a Friday starts on Monday 28 December.
        {Language::en, 202101, "2021, week 1", "Week 5 of 12/2020"},
        {Language::de, 202201, "2022, Woche 1", "5. Woche im 12/2021"},
        {Language::en, 202601, "2026, week 1", "Week 5 of 12/2025"},
        {Language::en, 202002, "2020, week 2", "Week 2 of 1/2020"},
    };
    for (const auto& c : cases) {
        LocalString::ForceInitialize(c.lang);
        EXPECT_EQ(GlobalUtils::GetYearWeek(c.season), c.title) << c.season;
        EXPECT_EQ(GlobalUtils::GetYearWeekInfo(c.season), c.info) << c.season;
    }
    EXPECT_EQ(GlobalUtils::GetFirstDateOfWeek(2021, 1), (CivilDate{2020, 12, 28}));
    // 1 and 2 January 2022 form week 1, and the Mondays 3, 10, 17, 24 and 31 open weeks 2 to 6.
    EXPECT_EQ(GlobalUtils::GetWeekOfMonth({2022, 1, 31}), 6);
}

}  // namespace
}  // namespace zuli
