/*
 * Tests of the content check, run over the shipped content, over built bundles and over copies
 * with a deliberate mistake. The usual path is to copy the content, change one line or file, run
 * the check on the copy's folder and search the joined report for the finding. Searching for the
 * text, and not only for a failed result, proves that the mistake itself was found and that its
 * place was named. The expected texts quote shipped rows and messages word for word, so a change
 * to either has to be made here too.
 */
#include "tools/content_check/ContentCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/template/ComponentRegistry.h"

namespace zuli::content {
namespace {

namespace fs = std::filesystem;

// Without the variable the path is relative to the working directory, so a run by hand then has to
// start in the source folder.
fs::path SourceContent() {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    return fs::path(source ? source : ".") / "content";
}

// The check as the program runs it: with every component type the game registers.
ContentCheckResult Check(const ContentSource& source) {
    // Both objects are static, so the component types are registered once, on the first call, and
    // shared by all tests of the program. The loader is created before the registry and therefore
    // destroyed after it, so whatever the registrations keep of it stays valid.
    static engine::AnimatorControllerLoader controllers(nullptr);
    // The lambda returns a reference to its own static registry, so the types are registered into
    // the very object used here, without a copy.
    static const engine::ComponentRegistry& components = [] () -> engine::ComponentRegistry& {
        static engine::ComponentRegistry registry;
        app::RegisterAllComponents(registry, controllers);
        return registry;
    }();
    return CheckContent(source, components);
}

// Joins the report into one text, which the tests search for a finding and also print when an
// expectation fails.
std::string AllLines(const ContentCheckResult& result) {
    std::string text;
    for (const std::string& line : result.Lines()) text += line + "\n";
    return text;
}

// A copy of the shipped content in the build folder that a test may break.
class ContentCopy {
public:
    // The name becomes the folder, and whatever is in that folder is deleted first, which also
    // clears the remains of an aborted run. Two copies alive at the same time, or tests running
    // side by side, therefore need different names.
    explicit ContentCopy(const std::string& name) {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        root_ = fs::path(build ? build : fs::temp_directory_path().string()) / "test-home" / "content-check" / name;
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Sound is not among the copied folders, so a copy starts without any clips. Tests about
        // clips add the folder themselves with Add.
        for (const char* folder : {"Tables", "Texts", "Prefab", "Art"}) {
            fs::copy(SourceContent() / folder, root_ / folder, fs::copy_options::recursive);
        }
    }
    ~ContentCopy() {
        // The error_code form does not throw when a file cannot be removed. An exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Replaces the line that reads oldLine; an empty newLine removes it. False when no line
    // reads so, so a test notices content that has moved on.
    bool ReplaceLine(const std::string& file, const std::string& oldLine, const std::string& newLine) {
        const fs::path path = root_ / file;
        // Binary mode keeps the bytes as they are: a carriage return would stay part of the line,
        // and oldLine would have to contain it to match.
        std::ifstream in(path, std::ios::binary);
        std::string text, line;
        bool found = false;
        while (std::getline(in, line)) {
            // Only the first matching line is changed; later equal lines are copied as they are.
            // The comparison covers the whole line, so a row with one different cell does not
            // match.
            if (line == oldLine && !found) {
                found = true;
                if (!newLine.empty()) text += newLine + "\n";
            } else {
                text += line + "\n";
            }
        }
        // The same path is opened again below and emptied, so reading has to be over by then. The
        // new text is already complete in memory.
        in.close();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return found;
    }

    // Replaces the first appearance of a text anywhere in the file.
    bool ReplaceText(const std::string& file, const std::string& oldText, const std::string& newText) {
        std::stringstream text;
        text << std::ifstream(root_ / file, std::ios::binary).rdbuf();
        std::string body = text.str();
        const size_t at = body.find(oldText);
        // Nothing is written when the text is not found, so the file stays as it was.
        if (at == std::string::npos) return false;
        body.replace(at, oldText.size(), newText);
        std::ofstream(root_ / file, std::ios::binary | std::ios::trunc) << body;
        return true;
    }

    // Removing a file that is not there is no error here, so a renamed content file shows up
    // later, as a finding that does not appear.
    void Remove(const std::string& file) { fs::remove(root_ / file); }
    void Add(const std::string& file) {
        fs::create_directories((root_ / file).parent_path());
        // Four bytes are no playable clip. They are enough because the tests only ask whether a
        // file of that name exists.
        std::ofstream(root_ / file, std::ios::binary) << "RIFF";
    }
    std::string Folder() const { return root_.string(); }

private:
    fs::path root_;
};

TEST(ContentCheckTest, ShippedContentPasses) {
    const ContentCheckResult result = Check(FolderContent(SourceContent().string()));
    EXPECT_TRUE(result.Ok()) << AllLines(result);
    // The report has one entry for each of the 24 game tables in loading order, at 0 to 23, then
    // the built-in strings at 24 and the templates at 25. Other tests rely on these positions. The
    // count is asserted first because the lines below index into the list.
    ASSERT_EQ(result.tables.size(), 26u);
    EXPECT_EQ(result.tables.front().table, "missile_levelFile");
    EXPECT_EQ(result.tables[23].table, "item_defineFile");
    EXPECT_EQ(result.tables[24].table, "InternalStringTable");
    EXPECT_EQ(result.tables.back().table, "templates");
    // A table that loads with no rows would have nothing to report and so would pass, which is why
    // the row count is checked apart from Ok.
    for (const TableCheck& table : result.tables) EXPECT_GT(table.rows, 0u) << table.table;
}

TEST(ContentCheckTest, BuiltBundlesPass) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const fs::path bundles = fs::path(build ? build : ".") / "bundles";
    // Bundles come from a separate build step, so a build without them skips this test and does
    // not fail it.
    if (!fs::exists(bundles / "android.local.list")) GTEST_SKIP() << "no bundles built in " << bundles;
    std::string error;
    const std::optional<ContentSource> source = BundleContent(bundles.string(), error);
    // The source is dereferenced below, so the test has to stop here when it is empty.
    ASSERT_TRUE(source) << error;
    const ContentCheckResult result = Check(*source);
    EXPECT_TRUE(result.Ok()) << AllLines(result);
    EXPECT_GT(result.tables.back().rows, 50u) << "the templates are read from the bundles too";
}

TEST(ContentCheckTest, BundleSourceNeedsACatalogue) {
    // The copy does hold the content folders; what it lacks is the catalogue that a bundle folder
    // needs.
    ContentCopy empty("no_catalogue");
    std::string error;
    EXPECT_FALSE(BundleContent(empty.Folder(), error));
    EXPECT_NE(error.find("no shipped catalogue"), std::string::npos) << error;
}

// One mistake and the finding it must cause, shared by three lists that use the fields a little
// differently. The name is also the folder name of the case's copy. In the list of texts, oldLine
// is null and newLine is the new cell, so an empty one there empties the cell and keeps the row.
// In the list of templates, a null oldLine selects a replacement inside a line.
struct BrokenCase {
    const char* name;
    const char* file;
    const char* oldLine;
    const char* newLine;  // empty: the line is removed
    const char* expected;  // part of one error line
};

// One broken reference or missing piece each; the error must say where it is.
const BrokenCase kBrokenCases[] = {
    {"level_pattern", "Tables/obstacle_level.txt", "1,0,400,1;2;3,1;1;1,26", "1,0,400,999;2;3,1;1;1,26",
     "obstacle_levelFile row 1, column ids: course pattern 999 is not in obstacle_patternFile"},
    {"level_rates", "Tables/obstacle_level.txt", "1,0,400,1;2;3,1;1;1,26", "1,0,400,1;2;3,1;1,26",
     "obstacle_levelFile row 1, column ids: ids and rates are empty or differ in length"},
    {"pattern_slot", "Tables/obstacle_pattern.txt", "1,1,14,0,2,0,0,0,0,0,0,0,0,0,0,0",
     "1,1,14,0,77,0,0,0,0,0,0,0,0,0,0,0", "obstacle_patternFile row 1, column slot 1: unknown course type 77"},
    {"pattern_coins", "Tables/obstacle_pattern.txt", "1,1,14,0,2,0,0,0,0,0,0,0,0,0,0,0",
     "1,1,14,0,2,0,0,0,0,0,0,0,0,0,0,99", "obstacle_patternFile row 1, column coinPattern: coin pattern 99"},
    {"exact_match_weight", "Tables/obstacle_level.txt", "1,0,400,1;2;3,1;1;1,26", "1,0,400,1;2;3,1;2;1,26",
     "obstacle_levelFile row 1, column rates: weight 2 of id 2 is above 1"},
    {"missile_round", "Tables/missile_level.txt", "1,0,1,12,16,1,1", "1,0,1,12,16,77,1",
     "missile_levelFile row 1, column ids: missile pattern 77 is not in missile_patternFile"},
    {"trigger_friend", "Tables/trigger.txt", "93,3,11;12;13;14;15;16;17;18,20;20;16;14;10;8;7;5,1",
     "93,3,19;12;13;14;15;16;17;18,20;20;16;14;10;8;7;5,1", "triggerFile row 93, column ids: companion 19"},
    {"friend_companion", "Tables/friend.txt", "1,11,Friend_Seahorse,text_friend_01,1,10,1,500",
     "1,21,Friend_Seahorse,text_friend_01,1,10,1,500", "friendFile row 1, column friends_id: companion 21"},
    {"item_skill", "Tables/item.txt", "50,Item_Clock,6", "50,Item_Clock,999",
     "itemFile row 50, column skillList: skill 999 is not in skillFile"},
    {"costume_skill", "Tables/costume.txt",
     "2,2,Costume_Sunny,sunny,text_costume_02,1,2,101,text_skill_101,161,text_skill_161,0,,0,",
     "2,2,Costume_Sunny,sunny,text_costume_02,1,2,101,text_skill_101,969,text_skill_161,0,,0,",
     "costumeFile row 2, column skill_id_02: skill 969"},
    {"treasure_skill", "Tables/Treasure.txt", "201,1,Treasure_Compass,text_treasure_01,1,5,101,text_skill_101",
     "201,1,Treasure_Compass,text_treasure_01,1,5,999,text_skill_101", "TreasureFile row 201, column skill_id"},
    {"shop_reward", "Tables/shop.txt", "1000,2,0,1,300,,0,102,0", "1000,2,0,1,300,,0,999,0",
     "shopFile row 1000, column reward: reward group 999 is not in rewardFile"},
    {"attendance_item", "Tables/attendance.txt", "1,1001,200,1001,200", "1,1009,200,1001,200",
     "attendanceFile row 1, column item_id: item 1009 is not in item_defineFile"},
    {"booster_item", "Tables/define.txt", "3,56", "3,66", "defineFile row 3, column Value: booster item 66"},
    {"text_key", "Tables/costume.txt",
     "1,1,Costume_Classic,classic,text_costume_01,1,1,171,text_skill_171,0,,0,,0,",
     "1,1,Costume_Classic,classic,text_costume_99,1,1,171,text_skill_171,0,,0,,0,",
     "costumeFile row 1, column name_string: text key \"text_costume_99\" is not in localstringFile"},
    {"sound_name", "Tables/sound.txt", "Eff_Goal,1,0,Eff_Goal.wav", "",
     "soundFile: the game plays \"Eff_Goal\", which has no row"},
    {"item_look", "Tables/item.txt", "50,Item_Clock,6", "50,Item_Clok,6",
     "itemFile row 50, column res: no template at \"Prefab/Item/Item_Clok.json\""},
    {"sound_file", "Tables/sound.txt", "Eff_Goal,1,0,Eff_Goal.wav", "Eff_Goal,1,0,../Eff_Goal.wav",
     "soundFile row Eff_Goal, column filename"},
    {"open_speed", "Tables/speed.txt", "10,7500,0,9.9", "10,7500,9000,9.9",
     "speedFile row 10, column distance_max: the last stage must be open-ended"},
    {"attendance_cycle", "Tables/attendance.txt", "28,1003,80,1003,40", "",
     "attendanceFile: has 27 days, the calendar is a cycle of 28"},
    {"define_key", "Tables/define.txt", "27,60", "", "defineFile: key 27 has no row"},
    {"booster_dash", "Tables/define.txt", "3,56", "3,58",
     "defineFile row 3, column Value: the first booster's item must grant the dash skill 4"},
    {"tutorial_product", "Tables/shop.txt", "1000,2,0,1,300,,0,102,0", "1000,3,0,1,300,,0,102,0",
     "shopFile row 1000, column type: the tutorial's product must be a costume (2)"},
    {"closed_volley", "Tables/missile_pattern.txt", "10,0,0,40;50;60", "10,0,0,20;40;60;80",
     "missile_patternFile row 10, column location: a volley at once must leave 3 neighbouring heights free"},
    {"treasure_skill_type", "Tables/Treasure.txt", "201,1,Treasure_Compass,text_treasure_01,1,5,101,text_skill_101",
     "201,1,Treasure_Compass,text_treasure_01,1,5,1,text_skill_101", "TreasureFile row 201, column skill_id: skill 1 is of type 12"},
    {"unsold_costume", "Tables/shop.txt", "1012,2,0,2,500,,0,114,0", "", "shopFile: costume 14 is sold by no product"},
    {"tutorial_companion", "Tables/friends.txt", "11,Seahorse", "", "friendsFile: the tutorial's companion 11"},
};

// Each case needs its finding somewhere in the report, and further findings are allowed, since one
// change can upset several tables. Many expected texts stop early, so the rest of the message may
// be reworded. Two examples: ids 1;2;3 with rates 1;1 are three against two and differ in length;
// dropping attendance row 28 leaves 27 days of a cycle of 28. The sound_file case shows that a
// file name with a folder in it is reported even though the copy has no clips.
TEST(ContentCheckTest, BrokenContentIsNamed) {
    for (const BrokenCase& c : kBrokenCases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, deleted at the end of the round, so no mistake reaches the
        // next case.
        ContentCopy copy(c.name);
        // When shipped content has changed, this stops the test and prints the line that is gone,
        // which is clearer than a finding that fails to appear.
        ASSERT_TRUE(copy.ReplaceLine(c.file, c.oldLine, c.newLine)) << "no line " << c.oldLine << " in " << c.file;
        const ContentCheckResult result = Check(FolderContent(copy.Folder()));
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(AllLines(result).find(c.expected), std::string::npos) << AllLines(result);
    }
}

// The same kind of breakage in a text row of either string table.
const BrokenCase kBrokenTexts[] = {
    {"copied_english", "Tables/localstring.txt", nullptr, "Cancel",
     "localstringFile row text_cancel, column text_jp: a copy of the English text \"Cancel\""},
    {"builtin_copied", "Texts/InternalStringTable.txt", nullptr, "Cancel",
     "InternalStringTable row text_cancel, column text_jp: a copy of the English text"},
    {"foreign_script", "Tables/localstring.txt", nullptr, "취소",
     "localstringFile row text_cancel, column text_jp: \"취소\" is written in another language's script"},
    {"empty_text", "Tables/localstring.txt", nullptr, "", "localstringFile row text_cancel, column text_jp: no text"},
};

// The same row stands in both string tables, so one original serves the cases of either file. It
// also holds the same word for two languages twice, Cancelar and 取消, and passes as shipped: equal
// texts are a finding when they copy the English one, not when two other languages agree.
TEST(ContentCheckTest, UntranslatedTextIsNamed) {
    // text_cancel's Japanese text, the 12th cell after the key.
    const std::string original =
        "text_cancel,취소,Cancel,Abbrechen,रद्द करें,Отмена,Cancelar,取消,Annulla,Annuler,Cancelar,キャンセル,İptal,取消";
    for (const BrokenCase& c : kBrokenTexts) {
        SCOPED_TRACE(c.name);
        ContentCopy copy(c.name);
        std::string broken = original;
        // Position and length are counted in UTF-8 bytes, and both come from the same literal, so
        // exactly this cell is replaced and the commas around it stay. With an empty newLine two
        // commas are left side by side, which is the empty text the last case expects.
        broken.replace(broken.find("キャンセル"), std::string("キャンセル").size(), c.newLine);
        ASSERT_TRUE(copy.ReplaceLine(c.file, original, broken));
        const ContentCheckResult result = Check(FolderContent(copy.Folder()));
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(AllLines(result).find(c.expected), std::string::npos) << AllLines(result);
    }
}

TEST(ContentCheckTest, FormatArgumentsMustMatchEnglish) {
    ContentCopy copy("format_arguments");
    // Only the ninth cell after the key, the French one, changes from {0}/{1} to {0}/{2}. It still
    // has two arguments, so comparing how many there are would miss it; the check has to compare
    // which ones are used.
    ASSERT_TRUE(copy.ReplaceLine("Tables/localstring.txt",
                                 "text_submarine_collectcount,{0}/{1},{0}/{1},{0}/{1},{0}/{1},{0}/{1},{0}/{1},{0}/{1},"
                                 "{0}/{1},{0}/{1},{0}/{1},{0}/{1},{0}/{1},{0}/{1}",
                                 "text_submarine_collectcount,{0}/{1},{0}/{1},{0}/{1},{0}/{1},{0}/{1},{0}/{1},{0}/{1},"
                                 "{0}/{1},{0}/{2},{0}/{1},{0}/{1},{0}/{1},{0}/{1}"));
    const ContentCheckResult result = Check(FolderContent(copy.Folder()));
    EXPECT_NE(AllLines(result).find("localstringFile row text_submarine_collectcount, column text_fr: uses {0}, {2} "
                                    "where English uses {0}, {1}"),
              std::string::npos)
        << AllLines(result);
}

TEST(ContentCheckTest, ATemplateKeyMissingFromTheTextsNamesTheTemplateAndField) {
    ContentCopy copy("template_key");
    const std::string row = "text_result_newrecord,신기록!,New record!,Neuer Rekord!,नया रिकॉर्ड!,Новый рекорд!,"
                            "Novo recorde!,新紀錄！,Nuovo record!,Nouveau record !,¡Nuevo récord!,新記録！,Yeni rekor!,新纪录！";
    // The row is in both string tables and is taken out of both, so neither can supply the key
    // that the template still asks for.
    ASSERT_TRUE(copy.ReplaceLine("Tables/localstring.txt", row, ""));
    ASSERT_TRUE(copy.ReplaceLine("Texts/InternalStringTable.txt", row, ""));
    const ContentCheckResult result = Check(FolderContent(copy.Folder()));
    EXPECT_FALSE(result.Ok());
    // The report writes paths with forward slashes, so the expected path is built with
    // generic_string.
    const std::string file = (fs::path(copy.Folder()) / "Prefab/UI/Popup_Result.json").generic_string();
    EXPECT_NE(AllLines(result).find(file + ": Popup_Result/Panel/ScoreBox/HighImage/Label, LocalTextForLabel.textKey: "
                                           "text key \"text_result_newrecord\" is not in localstringFile"),
              std::string::npos)
        << AllLines(result);
}

// One broken name in a template each: the file and the field are named.
const BrokenCase kBrokenTemplates[] = {
    {"sprite", "Prefab/UI/Popup_Result.json", "      \"sprite\": \"Art/UI/panel_round.svg\",",
     "      \"sprite\": \"Art/UI/panel_square.svg\",",
     "Prefab/UI/Popup_Result.json: Popup_Result/Panel, Image.sprite: no picture at \"Art/UI/panel_square.svg\""},
    {"controller", "Prefab/Player/ZuliRuvo2.json", nullptr, nullptr,
     "Prefab/Player/ZuliRuvo2.json: player/Body, Animator.controller: no animator controller at "
     "\"Prefab/Player/PlayerAnimatr.json\""},
    {"component", "Prefab/UI/Popup_Result.json", "   \"type\": \"Popup_Result\",", "   \"type\": \"Popup_Rezult\",",
     "Prefab/UI/Popup_Result.json: "},
};

TEST(ContentCheckTest, BrokenTemplateNamesAreNamed) {
    for (const BrokenCase& c : kBrokenTemplates) {
        SCOPED_TRACE(c.name);
        ContentCopy copy(c.name);
        // A null oldLine means the mistake lies inside a line, so a part of the text is replaced.
        // The replaced part ends before the extension, which is why the finding still names a
        // .json file.
        if (c.oldLine) {
            ASSERT_TRUE(copy.ReplaceLine(c.file, c.oldLine, c.newLine)) << "no line " << c.oldLine << " in " << c.file;
        } else {
            ASSERT_TRUE(copy.ReplaceText(c.file, "Prefab/Player/PlayerAnimator", "Prefab/Player/PlayerAnimatr"));
        }
        const ContentCheckResult result = Check(FolderContent(copy.Folder()));
        EXPECT_FALSE(result.Ok());
        // The expected text starts with the template's relative path, so joining it to the copy's
        // folder gives the full path followed by the message. For the component case the text ends
        // after the file name: the template must be named, but the wording is left open.
        const std::string file = (fs::path(copy.Folder()) / c.expected).generic_string();
        EXPECT_NE(AllLines(result).find(file), std::string::npos) << AllLines(result);
    }
}

TEST(ContentCheckTest, AControllerFrameMissingFromTheArtIsNamed) {
    ContentCopy copy("controller_frame");
    // The picture is named by the player's controller, not by a table, so the finding must point
    // to the controller's file and the skin that uses it.
    copy.Remove("Art/Actors/Player/classic_hit.svg");
    const ContentCheckResult result = Check(FolderContent(copy.Folder()));
    EXPECT_FALSE(result.Ok());
    const std::string file = (fs::path(copy.Folder()) / "Prefab/Player/PlayerAnimator.json").generic_string();
    EXPECT_NE(AllLines(result).find(file + ": skin \"classic\": no picture at \"Art/Actors/Player/classic_hit.svg\""),
              std::string::npos)
        << AllLines(result);
}

// Loading goes through the tables in order and stops at the first one that is missing. The report
// keeps an entry for those never reached, so the positions stay the same.
TEST(ContentCheckTest, MissingTableStopsLoading) {
    ContentCopy copy("missing_table");
    copy.Remove("Tables/skill.txt");
    const ContentCheckResult result = Check(FolderContent(copy.Folder()));
    EXPECT_FALSE(result.Ok());
    ASSERT_EQ(result.tables.size(), 26u);
    EXPECT_TRUE(result.tables[9].loaded);  // speedFile, the table before
    EXPECT_EQ(result.tables[10].table, "skillFile");
    EXPECT_FALSE(result.tables[10].loaded);
    // The next lines read the first error, so the list must not be empty.
    ASSERT_FALSE(result.tables[10].errors.empty());
    // The game asks for Tables/skillFile.txt while the file on disk is Tables/skill.txt. The
    // message has to give both names, so whoever reads it knows which file to look for.
    EXPECT_NE(result.tables[10].errors[0].find("no text at \"Tables/skillFile.txt\""), std::string::npos);
    const std::string file = (fs::path(copy.Folder()) / "Tables/skill.txt").generic_string();
    EXPECT_NE(result.tables[10].errors[0].find("(content file \"" + file + "\")"), std::string::npos)
        << result.tables[10].errors[0];
    // This table's own file is untouched; it is not loaded because the one before it failed.
    EXPECT_FALSE(result.tables[11].loaded);
    const std::string lines = AllLines(result);
    // Positions 0 to 9 were loaded, which makes ten. The total of 24 counts the game tables alone,
    // without the built-in strings and the templates.
    EXPECT_NE(lines.find("10 of 24 tables loaded with the built-in strings"), std::string::npos) << lines;
}

TEST(ContentCheckTest, BadCellFailsItsTable) {
    ContentCopy copy("bad_cell");
    // The word stands where a number belongs, in the distance_max column.
    ASSERT_TRUE(copy.ReplaceLine("Tables/speed.txt", "3,800,1400,6.05", "3,800,fast,6.05"));
    const ContentCheckResult result = Check(FolderContent(copy.Folder()));
    EXPECT_FALSE(result.Ok());
    ASSERT_EQ(result.tables[9].table, "speedFile");
    // One bad cell gives one error, with no others following from it. The assertion also guards
    // the index below.
    ASSERT_EQ(result.tables[9].errors.size(), 1u);
    EXPECT_NE(result.tables[9].errors[0].find("distance_max"), std::string::npos) << result.tables[9].errors[0];
}

// What the check echoes from a cell is escaped and cut, and a loaded table's findings say the
// file to edit, not only the game's table name.
TEST(ContentCheckTest, FindingsNameTheContentFileAndEscapeTheCell) {
    struct Case {
        const char* name;
        // A std::string, because the long name is put together at run time.
        std::string filename;  // of the first sound row
        std::string shown;
    };
    // In the first case the escape byte and the bytes 01 and ff must appear as written-out codes,
    // while the printable [2J between them stays as it is. In the second, 5000 letters and "/b"
    // make 5002 bytes: the report shows the first 200 and then the full size.
    const Case cases[] = {
        {"binary_cell", "\x1b[2J\x01\xff.wav", "no clip at \"sound_bgm/\\x1b[2J\\x01\\xff.wav\""},
        {"runaway_cell", std::string(5000, 'a') + "/b", "\"" + std::string(200, 'a') + "... (5002 bytes)\" is not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentCopy copy(c.name);
        copy.Add("Sound/click.wav");  // names are checked once clips ship
        ASSERT_TRUE(copy.ReplaceLine("Tables/sound.txt", "BGM_Ingame,2,1,BGM_Ingame.wav", "BGM_Ingame,2,1," + c.filename));
        const ContentCheckResult result = Check(FolderContent(copy.Folder()));
        const std::string lines = AllLines(result);
        EXPECT_NE(lines.find(c.shown), std::string::npos) << lines.substr(0, 2000);
        // All 33 rows are still counted, because a bad file name is a finding about a loaded table
        // and does not stop it from loading.
        EXPECT_NE(lines.find("soundFile (content file \"" + copy.Folder() + "/Tables/sound.txt\"): 33 rows"),
                  std::string::npos)
            << lines.substr(0, 2000);
        // A raw escape byte could change the terminal that prints the report, so none may appear
        // in any line, not just in the finding above.
        EXPECT_EQ(lines.find('\x1b'), std::string::npos);
        // The limit leaves room for a cut cell and a long folder path, but a cell of 5002 bytes
        // printed in full would break it.
        for (const std::string& line : result.Lines()) EXPECT_LT(line.size(), 500u);
    }
}

TEST(ContentCheckTest, MissingBuiltinStringsFail) {
    ContentCopy copy("missing_builtin");
    // This table is separate from the 24 game tables and has its own entry in the report, so its
    // absence must fail the check by itself.
    copy.Remove("Texts/InternalStringTable.txt");
    const ContentCheckResult result = Check(FolderContent(copy.Folder()));
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(AllLines(result).find("InternalStringTable: no text at"), std::string::npos);
}

TEST(ContentCheckTest, OnceClipsShipEverySoundNeedsOne) {
    ContentCopy copy("sound_clips");
    // A single clip is enough to switch the check on: from then on a sound row without its clip is
    // a finding.
    copy.Add("Sound/click.wav");
    const ContentCheckResult result = Check(FolderContent(copy.Folder()));
    EXPECT_FALSE(result.Ok());
    const std::string lines = AllLines(result);
    EXPECT_NE(lines.find("soundFile row BGM_Lobby, column filename: no clip at \"sound_bgm/BGM_Lobby.wav\""),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("soundFile row Voice_Joy, column filename: no clip at \"sound_voice/Voice_Joy.wav\""),
              std::string::npos);
    // The clip for this row exists, so the row must not be mentioned. The comma after the name
    // ends it, so a longer name starting with click would not match.
    EXPECT_EQ(lines.find("soundFile row click,"), std::string::npos) << lines;
    EXPECT_NE(lines.find("soundFile (content file \"" + copy.Folder() + "/Tables/sound.txt\"): 33 rows (1 clip)"),
              std::string::npos)
        << lines;
}

TEST(ContentCheckTest, FolderSourceServesOnlyTables) {
    const ContentSource source = FolderContent(SourceContent().string());
    // The source is asked by the game's table name, speedFile, and finds the content file
    // speed.txt behind it.
    EXPECT_TRUE(source.tables("Tables/speedFile.txt").has_value());
    // The paths try a way out of the table folder, another folder, an empty name, a table that
    // does not exist and an absolute path. The last one matters because joining an absolute path
    // to a std::filesystem::path drops the folder in front of it. Each must come back empty.
    for (const char* path : {"Tables/../Texts/InternalStringTable.txt", "Texts/InternalStringTable.txt",
                             "Tables/", "Tables/missingFile.txt", "/etc/passwd"}) {
        EXPECT_FALSE(source.tables(path).has_value()) << path;
    }
}

}  // namespace
}  // namespace zuli::content
