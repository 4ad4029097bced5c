/*
 * Queues the game's tables together with the list each one fills, then fetches and parses them in
 * queue order until one fails. Load rebuilds the queue, hands each entry to LoadTable and keeps
 * the text of the failure in lastError_. The reward lookups scan rewardList and return pointers
 * into it, so they find rows only once that table has been read.
 */
#include "game/data/TableManager.h"

#include <exception>
#include <utility>

namespace zuli {

void TableManager::AddTable(std::string filename, BaseTableList& list) {
    list.SetTableName(filename);
    // The list gets its name first, because the move leaves filename unspecified. The queue stores
    // addresses of member lists, which hold because the manager cannot be copied.
    m_tableList.push_back(LoadSheetData{&list, std::move(filename)});
}

void TableManager::InitTableList() {
    // Clearing first keeps a repeated call from queueing every table twice.
    m_tableList.clear();
    AddTable("missile_levelFile", missileLevelList);
    AddTable("missile_patternFile", missilePatternList);
    AddTable("obstacleFile", obstacleList);
    AddTable("obstacle_levelFile", obstacleLevelList);
    AddTable("obstacle_patternFile", obstaclePatternList);
    AddTable("friendsFile", friendResList);
    AddTable("friends_levelFile", friendLevelList);
    AddTable("triggerFile", triggerList);
    AddTable("itemFile", itemlist);
    AddTable("speedFile", speedlist);
    AddTable("skillFile", skilllist);
    AddTable("skilltypeFile", skilltypelist);
    AddTable("defineFile", definelist);
    AddTable("coin_patternFile", coinPatternList);
    AddTable("localstringFile", localstringList);
    AddTable("costumeFile", costumelist);
    AddTable("friendFile", friendlist);
    AddTable("TreasureFile", treasurelist);
    AddTable("soundFile", soundList);
    AddTable("shopFile", shopList);
    AddTable("rewardFile", rewardList);
    AddTable("gacha_table_dailyFile", gacha_table_dailyList);
    AddTable("attendanceFile", attendanceList);
    AddTable("item_defineFile", item_defineList);
}

TableResult TableManager::LoadTable(const LoadSheetData& data, const TextSource& source) {
    const std::string path = "Tables/" + data.path + ".txt";
    try {
        // An empty source counts as missing text instead of throwing when called. Exceptions from
        // fetching or parsing become a failed result too, so Load has one kind of failure to
        // handle. For speedFile the path is Tables/speedFile.txt.
        const std::optional<std::string> text = source ? source(path) : std::nullopt;
        if (!text) return TableResult::Fail("Table \"" + data.path + "\": no text at \"" + path + "\"");
        return ParseTableData(*text, *data.tableList);
    } catch (const std::exception& e) {
        return TableResult::Fail("Table \"" + data.path + "\": " + e.what());
    }
}

bool TableManager::Load(const TextSource& source, const LogSink& log) {
    bool success = true;
    lastError_.clear();
    InitTableList();
    for (const LoadSheetData& data : m_tableList) {
        const TableResult result = LoadTable(data, source);
        if (!result) {
            success = false;
            lastError_ = result.Error();
            if (log) log("Failed table load: " + lastError_);
            // Tables queued after the failed one stay unread.
            break;
        }
    }
    if (success) InitializeGroup();
    return success;
}

void TableManager::Initialize(const TextSource& source, const std::function<void(bool)>& callback,
                              const LogSink& log) {
    const bool success = Load(source, log);
    if (callback) callback(success);
}

const rewardRow* TableManager::GetReward(int group) const {
    for (const auto& [id, row] : rewardList.Data) {
        if (row.group == group) return &row;
    }
    return nullptr;
}

std::vector<const rewardRow*> TableManager::GetRewards(int group) const {
    std::vector<const rewardRow*> rows;
    for (const auto& [id, row] : rewardList.Data) {
        if (row.group == group) rows.push_back(&row);
    }
    return rows;
}

}  // namespace zuli
