#include "tools/content_check/ContentCheck.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "tools/content_check/ContentReport.h"
#include "tools/content_check/GameNames.h"

namespace zuli::content {

namespace {

constexpr std::string_view kBuiltinTable = "InternalStringTable";

template <class... Lists>
size_t KeyedCount(const BaseTableList& list) {
    size_t count = 0;
    (void)((dynamic_cast<const Lists*>(&list) && (count = static_cast<const Lists&>(list).Data.size(), true)) || ...);
    return count;
}

size_t RowCount(const BaseTableList& list, std::string& detail) {
    if (const auto* patterns = dynamic_cast<const obstacle_patternList*>(&list)) {
        size_t rows = 0;
        for (const auto& [index, pattern] : patterns->DicData) rows += pattern.size();
        detail = std::to_string(patterns->DicData.size()) + " patterns";
        return rows;
    }
    if (const auto* coins = dynamic_cast<const coin_patternList*>(&list)) {
        size_t rows = 0;
        for (const auto& [index, pattern] : coins->DicData) rows += pattern.size();
        detail = std::to_string(coins->DicData.size()) + " figures";
        return rows;
    }
    return KeyedCount<missile_levelList, missile_patternList, obstacleList, obstacle_levelList, friendsList,
                      friends_levelList, triggerList, itemList, speedList, skillList, skilltypeList, defineList,
                      localstringList, costumeList, friendList, TreasureList, soundList, shopList, rewardList,
                      gacha_table_dailyList, attendanceList, item_defineList>(list);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

void CheckBuiltinStrings(const std::string& text, std::vector<TableCheck>& tables) {
    TableCheck& check = tables.emplace_back();
    check.table = kBuiltinTable;
    localstringList strings;
    strings.SetTableName(std::string(kBuiltinTable));
    const TableResult result = strings.SetRow(text);
    check.rows = strings.Data.size();
    if (!result) {
        check.errors.push_back(result.Error());
        return;
    }
    check.loaded = true;
    ContentReport report(tables);
    CheckStringTable(strings, StartupTextKeys(), report);
}

}  // namespace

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

std::vector<std::string> ContentCheckResult::Lines() const {
    std::vector<std::string> lines;
    size_t loaded = 0;
    for (const TableCheck& table : tables) {
        std::string line = table.table + ": ";
        if (table.loaded) {
            ++loaded;
            line += std::to_string(table.rows) + (table.rows == 1 ? " row" : " rows");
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
    lines.push_back(std::to_string(loaded) + " of " + std::to_string(tables.size()) + " tables loaded, " +
                    std::to_string(errors) + (errors == 1 ? " error" : " errors"));
    return lines;
}

ContentCheckResult CheckContent(const TableManager::TextSource& source,
                                const std::optional<std::string>& builtinStrings) {
    ContentCheckResult result;
    TableManager tables;
    // Loading stops at the failing table, so the last path asked for names it.
    std::string lastPath;
    const TableManager::TextSource recording = [&](const std::string& path) -> std::optional<std::string> {
        lastPath = path;
        if (!source) return std::nullopt;
        return source(path);
    };
    const bool allLoaded = tables.Load(recording);

    bool failedSeen = false;
    for (const TableManager::LoadSheetData& entry : tables.LoadQueue()) {
        TableCheck& check = result.tables.emplace_back();
        check.table = entry.path;
        if (failedSeen) {
            check.errors.push_back(check.table + ": not loaded, an earlier table failed");
            continue;
        }
        if (!allLoaded && lastPath == "Tables/" + entry.path + ".txt") {
            failedSeen = true;
            check.errors.push_back(tables.LastError());
            continue;
        }
        check.loaded = true;
        check.rows = RowCount(*entry.tableList, check.detail);
    }

    if (allLoaded) {
        ContentReport report(result.tables);
        CheckCourseTables(tables, report);
        CheckRunTables(tables, report);
        CheckMetaTables(tables, report);
        CheckTextKeys(tables, report);
    }
    if (builtinStrings) CheckBuiltinStrings(*builtinStrings, result.tables);
    return result;
}

TableManager::TextSource FolderTextSource(const std::string& folder) {
    const std::filesystem::path root(folder);
    return [root](const std::string& path) -> std::optional<std::string> {
        // Game paths are fixed names from the table list, never outside input; still, only
        // "Tables/<name>.txt" is served.
        constexpr std::string_view prefix = "Tables/";
        constexpr std::string_view suffix = "File.txt";
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
        const std::string name = path.substr(prefix.size());
        if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name.find("..") != std::string::npos) {
            return std::nullopt;
        }
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            const std::string plain = name.substr(0, name.size() - suffix.size()) + ".txt";
            if (auto text = ReadFile(root / "Tables" / plain)) return text;
        }
        return ReadFile(root / "Tables" / name);
    };
}

ContentCheckResult CheckContentFolder(const std::string& folder) {
    const std::filesystem::path builtinPath = std::filesystem::path(folder) / "Texts" / "InternalStringTable.txt";
    const std::optional<std::string> builtin = ReadFile(builtinPath);
    ContentCheckResult result = CheckContent(FolderTextSource(folder), builtin);
    if (!builtin) {
        TableCheck& check = result.tables.emplace_back();
        check.table = kBuiltinTable;
        check.errors.push_back(std::string(kBuiltinTable) + ": no text at \"" + builtinPath.string() + "\"");
    }
    return result;
}

}  // namespace zuli::content
