/*
 * Loads the game's data tables from a content source, checks them and gathers the findings table
 * by table. CheckContent makes one entry per queued table, runs the checks across tables, then
 * adds the built-in strings and the templates. The findings share one list, result.tables, on
 * which the ContentReport objects are built. ContentCheckResult turns that list into a verdict, an
 * error count and printable lines. Checks that compare the data tables need all of them, so they
 * are skipped once one fails to load.
 */
#include "tools/content_check/ContentCheck.h"

#include <map>
#include <utility>

#include "game/data/TableManager.h"
#include "tools/content_check/CheckHelpers.h"
#include "tools/content_check/ContentChecks.h"
#include "tools/content_check/ContentReport.h"
#include "tools/content_check/UsedNames.h"

namespace zuli::content {

namespace {

// Also the mark by which Lines tells this entry from the data tables.
constexpr const char* kBuiltinTable = "InternalStringTable";

struct RowCount {
    size_t rows = 0;
    std::string detail;
};

template <class List>
RowCount CountOf(const List& list) {
    return {list.Data.size(), {}};
}

// For tables whose rows are grouped under an index. Two groups of 3 and 5 rows with the unit
// "patterns" give 8 rows and the detail "2 patterns".
template <class GroupedList>
RowCount CountGroups(const GroupedList& list, const char* unit) {
    RowCount count;
    for (const auto& [index, rows] : list.DicData) count.rows += rows.size();
    count.detail = std::to_string(list.DicData.size()) + " " + unit;
    return count;
}

// The key is the address of the list inside `t`, the pointer a load queue entry carries in
// tableList, so the map is of use only while `t` lives. A table not added here is still reported,
// but CheckContent finds no count for it and leaves its rows and detail at their defaults.
std::map<const BaseTableList*, RowCount> CountRows(const TableManager& t) {
    std::map<const BaseTableList*, RowCount> counts;
    auto add = [&](const auto& list) { counts[&list] = CountOf(list); };
    add(t.missileLevelList);
    add(t.missilePatternList);
    add(t.obstacleList);
    add(t.obstacleLevelList);
    counts[&t.obstaclePatternList] = CountGroups(t.obstaclePatternList, "patterns");
    add(t.friendResList);
    add(t.friendLevelList);
    add(t.triggerList);
    add(t.itemlist);
    add(t.speedlist);
    add(t.skilllist);
    add(t.skilltypelist);
    add(t.definelist);
    counts[&t.coinPatternList] = CountGroups(t.coinPatternList, "figures");
    add(t.localstringList);
    add(t.costumelist);
    add(t.friendlist);
    add(t.treasurelist);
    add(t.soundList);
    add(t.shopList);
    add(t.rewardList);
    add(t.gacha_table_dailyList);
    add(t.attendanceList);
    add(t.item_defineList);
    return counts;
}

// Start-up reads only a few keys from the built-in table, but it is kept as complete as the
// table it mirrors, so a message shows in any language before the tables load.
void CheckSameKeys(const localstringList& builtin, const localstringList& strings, ContentReport& report) {
    // A key missing from the built-in table has no row to point at, so it is reported against the
    // table as a whole. The second loop looks the other way and can name the row.
    for (const auto& [key, row] : strings.Data) {
        if (!builtin.GetRow(key)) {
            report.TableError(builtin.TableName(),
                              "text key " + Quoted(key) + " of " + strings.TableName() + " has no row");
        }
    }
    for (const auto& [key, row] : builtin.Data) {
        if (!strings.GetRow(key)) report.Error(builtin.TableName(), key, "", "not in " + strings.TableName());
    }
}

// `strings` is null when the data tables did not all load; the built-in table is then checked only
// by itself.
void CheckBuiltinStrings(const ContentSource& source, const localstringList* strings, std::vector<TableCheck>& tables) {
    // This reference lasts only until the vector next grows, so `check` is finished with before
    // the report starts on the same list.
    TableCheck& check = tables.emplace_back();
    check.table = kBuiltinTable;
    check.file = source.FileName("Texts/InternalStringTable.txt");
    if (!source.builtinStrings) {
        check.errors.push_back(std::string(kBuiltinTable) + ": " + source.builtinError);
        return;
    }
    localstringList builtin;
    builtin.SetTableName(kBuiltinTable);
    const TableResult result = builtin.SetRow(*source.builtinStrings);
    check.rows = builtin.Data.size();
    if (!result) {
        check.errors.push_back(result.Error());
        return;
    }
    check.loaded = true;
    ContentReport report(tables);
    CheckStringTable(builtin, report);
    if (strings) CheckSameKeys(builtin, *strings, report);
}

}  // namespace

// An empty list is a failure, because nothing was checked. A table that did not load fails even if
// it carries no error.
bool ContentCheckResult::Ok() const {
    if (tables.empty()) return false;
    for (const TableCheck& table : tables) {
        if (!table.loaded || !table.errors.empty()) return false;
    }
    return true;
}

size_t ContentCheckResult::ErrorCount() const {
    size_t count = 0;
    for (const TableCheck& table : tables) count += table.errors.size();
    return count;
}

// Each table gives one line, followed by its errors indented by two spaces, and a summary closes
// the list. A loaded table "Coins" with 8 rows in 2 figures and no errors reads "Coins: 8 rows (2
// figures)".
std::vector<std::string> ContentCheckResult::Lines() const {
    std::vector<std::string> lines;
    if (!source.empty()) lines.push_back("Checking " + source);
    size_t loaded = 0, dataTables = 0;
    bool builtinLoaded = false;
    for (const TableCheck& table : tables) {
        std::string line = table.table;
        // A loaded table's findings name rows and columns: the header names the file they are in.
        // (A table that did not load says its file in its one error.)
        if (table.loaded && !table.errors.empty() && !table.file.empty()) line += " (content file " + Quoted(table.file) + ")";
        line += ": ";
        // The built-in strings and the templates ship beside the data tables, not as them.
        const bool builtin = table.table == kBuiltinTable;
        const bool templates = table.table == kTemplatesGroup;
        // Both are left out here and from `loaded` below, so the two numbers in "N of M tables
        // loaded" count the same kind of table.
        dataTables += builtin || templates ? 0 : 1;
        if (table.loaded) {
            if (builtin) {
                builtinLoaded = true;
            } else if (!templates) {
                ++loaded;
            }
            if (templates) {
                line += std::to_string(table.rows) + (table.rows == 1 ? " template" : " templates");
            } else {
                line += std::to_string(table.rows) + (table.rows == 1 ? " row" : " rows");
            }
            if (!table.detail.empty()) line += " (" + table.detail + ")";
        } else {
            line += "not loaded";
        }
        if (!table.errors.empty()) {
            line += ", " + std::to_string(table.errors.size()) + (table.errors.size() == 1 ? " error" : " errors");
        }
        lines.push_back(std::move(line));
        for (const std::string& error : table.errors) lines.push_back("  " + error);
    }
    const size_t errors = ErrorCount();
    lines.push_back(std::to_string(loaded) + " of " + std::to_string(dataTables) + " tables loaded" +
                    (builtinLoaded ? " with the built-in strings, " : ", built-in strings not loaded, ") +
                    std::to_string(errors) + (errors == 1 ? " error" : " errors"));
    return lines;
}

ContentCheckResult CheckContent(const ContentSource& source, const engine::ComponentRegistry& components) {
    ContentCheckResult result;
    result.source = source.description;
    TableManager tables;
    // Loading stops at the failing table, so the last path asked for names it.
    std::string lastPath;
    // The path is noted before the source is asked, so a table whose text cannot be had is
    // recorded too. With no reader set, each request gets nothing.
    const TableManager::TextSource recording = [&](const std::string& path) -> std::optional<std::string> {
        lastPath = path;
        if (!source.tables) return std::nullopt;
        return source.tables(path);
    };
    const bool allLoaded = tables.Load(recording);

    const std::map<const BaseTableList*, RowCount> counts = CountRows(tables);
    // Tables before the failing one count as loaded and those after it as never tried. If the
    // second of three fails, the first is loaded, the second gets the loader's error and the third
    // is marked as stopped by an earlier table. This needs the queue to be in load order.
    bool failedSeen = false;
    for (const TableManager::LoadSheetData& entry : tables.LoadQueue()) {
        TableCheck& check = result.tables.emplace_back();
        check.table = entry.path;
        check.file = source.FileName(TableContentPath("Tables/" + entry.path + ".txt"));
        if (failedSeen) {
            check.errors.push_back(check.table + ": not loaded, an earlier table failed");
            continue;
        }
        // The text must match the path Load asks for letter by letter, or the failing table would
        // go unrecognised and be marked as loaded.
        if (!allLoaded && lastPath == "Tables/" + entry.path + ".txt") {
            failedSeen = true;
            check.errors.push_back(tables.LastError() + " (content file " + Quoted(check.file) + ")");
            continue;
        }
        check.loaded = true;
        const auto count = counts.find(entry.tableList);
        if (count != counts.end()) {
            check.rows = count->second.rows;
            check.detail = count->second.detail;
        }
    }

    if (allLoaded) {
        ContentReport report(result.tables);
        CheckCourseTables(tables, report);
        CheckRunTables(tables, report);
        CheckMetaTables(tables, report);
        const std::string clips = CheckSoundClips(tables, source.hasAsset, report);
        // The sound table's detail is the summary returned by CheckSoundClips. Its entry is found
        // by name, so TableName() has to equal the path in the load queue.
        for (TableCheck& check : result.tables) {
            if (check.table == tables.soundList.TableName()) check.detail = clips;
        }
        CheckTextKeys(tables, report);
    }
    CheckBuiltinStrings(source, allLoaded ? &tables.localstringList : nullptr, result.tables);

    ContentReport report(result.tables);
    // Names from the code and templates are gathered even when a table failed, because the
    // template count and the findings made on the way do not wait for the tables.
    UsedNames names;
    AddCodeNames(components, names);
    const size_t templates = AddTemplateNames(source, components, names, report);
    TableCheck& group = report.Group(kTemplatesGroup);
    // No templates at all is a failure, not an empty success: both the flag and the error below
    // make Ok() false.
    group.loaded = templates > 0;
    group.rows = templates;
    if (templates == 0) group.errors.push_back("no templates below Prefab/");
    // The names can only be looked up once every table is there.
    if (allLoaded) {
        // The tables' own names must be added first, since CheckUsedNames looks up what has been
        // gathered by then.
        AddTableNames(tables, names);
        CheckUsedNames(tables, source, names, report);
    }
    return result;
}

}  // namespace zuli::content
