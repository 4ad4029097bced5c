#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/BaseTableList.h"
#include "game/data/TableResult.h"
#include "game/data/TreasureList.h"
#include "game/data/attendanceList.h"
#include "game/data/coin_patternList.h"
#include "game/data/costumeList.h"
#include "game/data/defineList.h"
#include "game/data/friendList.h"
#include "game/data/friendsList.h"
#include "game/data/friends_levelList.h"
#include "game/data/gacha_table_dailyList.h"
#include "game/data/itemList.h"
#include "game/data/item_defineList.h"
#include "game/data/localstringList.h"
#include "game/data/missile_levelList.h"
#include "game/data/missile_patternList.h"
#include "game/data/obstacleList.h"
#include "game/data/obstacle_levelList.h"
#include "game/data/obstacle_patternList.h"
#include "game/data/rewardList.h"
#include "game/data/shopList.h"
#include "game/data/skillList.h"
#include "game/data/skilltypeList.h"
#include "game/data/soundList.h"
#include "game/data/speedList.h"
#include "game/data/triggerList.h"

namespace zuli {

// Owns every data table of the game, loaded once at start-up one after the other.
class TableManager {
public:
    // The text stored at a game path such as "Tables/speedFile.txt", or nothing.
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;
    using LogSink = std::function<void(std::string_view line)>;

    enum class ItemDefineType : int32_t { coin = 1, cash = 2 };

    struct LoadSheetData {
        BaseTableList* tableList = nullptr;
        std::string path;  // the table name
    };

    TableManager() = default;
    TableManager(const TableManager&) = delete;
    TableManager& operator=(const TableManager&) = delete;

    // Loads the 24 tables in order and stops at the first that is missing or fails to read;
    // true when every table loaded. The error of a failed table goes to the log and LastError.
    bool Load(const TextSource& source, const LogSink& log = {});
    // Load, then callback(success).
    void Initialize(const TextSource& source, const std::function<void(bool)>& callback, const LogSink& log = {});

    void InitTableList();
    TableResult LoadTable(const LoadSheetData& data, const TextSource& source);
    static TableResult ParseTableData(std::string_view text, BaseTableList& list) { return list.SetRow(text); }
    void InitializeGroup() {}

    // The first reward row of the group in table order, or nothing for a group without rows.
    const rewardRow* GetReward(int group) const;
    // Every reward row of the group, in table order.
    std::vector<const rewardRow*> GetRewards(int group) const;

    const std::string& LastError() const { return lastError_; }
    const std::vector<LoadSheetData>& LoadQueue() const { return m_tableList; }

    zuli::missile_levelList missileLevelList;
    zuli::missile_patternList missilePatternList;
    zuli::obstacleList obstacleList;
    zuli::obstacle_levelList obstacleLevelList;
    zuli::obstacle_patternList obstaclePatternList;
    zuli::friendsList friendResList;
    zuli::friends_levelList friendLevelList;
    zuli::triggerList triggerList;
    zuli::itemList itemlist;
    zuli::speedList speedlist;
    zuli::skillList skilllist;
    zuli::skilltypeList skilltypelist;
    zuli::defineList definelist;
    zuli::coin_patternList coinPatternList;
    zuli::localstringList localstringList;
    zuli::costumeList costumelist;
    zuli::friendList friendlist;
    zuli::TreasureList treasurelist;
    zuli::soundList soundList;
    zuli::shopList shopList;
    zuli::rewardList rewardList;
    zuli::gacha_table_dailyList gacha_table_dailyList;
    zuli::attendanceList attendanceList;
    zuli::item_defineList item_defineList;

private:
    void AddTable(std::string filename, BaseTableList& list);

    std::vector<LoadSheetData> m_tableList;
    std::string lastError_;
};

}  // namespace zuli
