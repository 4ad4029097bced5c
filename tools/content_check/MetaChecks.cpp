/*
 * Checks the tables behind the collection, shop, rewards, calendar, prize wheel and sounds. Each
 * check reads the loaded tables and adds to the report, and none depends on the result of another,
 * so their order only affects the order of the errors. They do share the work: a check that meets
 * a broken reference often skips it because the check of the other table reports it.
 * CheckSoundClips stands apart from CheckMetaTables because it also needs a way to ask whether an
 * asset exists, and it returns a note besides reporting errors.
 */
#include <set>
#include <utility>
#include <vector>
#include <string>

#include "game/data/DataTypes.h"
#include "game/data/SkillType.h"
#include "tools/content_check/CheckHelpers.h"
#include "tools/content_check/ContentChecks.h"
#include "tools/content_check/GameNames.h"

namespace zuli::content {

namespace {

// Costumes and treasures have lower bounds, while the calendar days and wheel pies below must
// match exactly.
constexpr size_t kMinCostumes = 12;
constexpr size_t kMinTreasures = 8;
constexpr int32_t kAttendanceDays = 28;
constexpr int32_t kWheelPies = 8;
// Ids the game itself names: the default costume and the tutorial's costume product.
constexpr int32_t kDefaultCostume = 1;
constexpr int32_t kTutorialProduct = 1000;

// Zero or a negative skill means none and passes. The caller supplies the table, row and column,
// so the error points at the cell that names the skill.
void CheckSkillRef(const TableManager& t, ContentReport& report, const std::string& table, long long row,
                   std::string_view column, int32_t skill) {
    if (skill > 0 && !t.skilllist.GetRow(skill)) {
        report.Error(table, row, column, "skill " + std::to_string(skill) + " is not in " + t.skilllist.TableName());
    }
}

void CheckCostumes(const TableManager& t, ContentReport& report) {
    const std::string& table = t.costumelist.TableName();
    if (t.costumelist.Data.size() < kMinCostumes) {
        report.TableError(table, "has " + std::to_string(t.costumelist.Data.size()) + " costumes, needs at least " +
                                     std::to_string(kMinCostumes));
    }
    if (!t.costumelist.GetRow(kDefaultCostume)) report.TableError(table, "the default costume 1 has no row");
    // Collects the grades in use so that the loop at the end can demand at least one costume of
    // each grade from 1 to 3.
    std::set<int32_t> grades;
    for (const auto& [id, row] : t.costumelist.Data) {
        grades.insert(row.grade);
        if (row.grade < 1 || row.grade > 3) report.Error(table, id, "grade", "must be 1, 2 or 3");
        if (row.costume_res.empty()) report.Error(table, id, "costume_res", "empty sprite name");
        if (row.skin_res.empty()) report.Error(table, id, "skin_res", "empty skin name");
        // Pairs each skill with its description so that one loop can check all four. The pointers
        // refer to strings in the table row, which avoids copying them.
        const std::pair<int32_t, const std::string*> skills[] = {
            {row.skill_id_01, &row.skill_desc_01},
            {row.skill_id_02, &row.skill_desc_02},
            {row.skill_id_03, &row.skill_desc_03},
            {row.skill_id_04, &row.skill_desc_04},
        };
        for (int i = 0; i < 4; ++i) {
            // Columns count from 1, so index 0 gives "_01" and the column skill_id_01.
            const std::string suffix = "_0" + std::to_string(i + 1);
            CheckSkillRef(t, report, table, id, "skill_id" + suffix, skills[i].first);
            // Only this direction is checked; a description without a skill passes.
            if (skills[i].first > 0 && skills[i].second->empty()) {
                report.Error(table, id, "skill_desc" + suffix, "a skill without a description");
            }
        }
    }
    for (int32_t grade = 1; grade <= 3; ++grade) {
        if (!grades.count(grade)) report.TableError(table, "no costume of grade " + std::to_string(grade));
    }
}

void CheckTreasures(const TableManager& t, ContentReport& report) {
    const std::string& table = t.treasurelist.TableName();
    if (t.treasurelist.Data.size() < kMinTreasures) {
        report.TableError(table, "has " + std::to_string(t.treasurelist.Data.size()) + " treasures, needs at least " +
                                     std::to_string(kMinTreasures));
    }
    std::set<int32_t> costumeItems;
    // Uses costume_id, the item id in the save, and not the key of the costume row.
    for (const auto& [id, row] : t.costumelist.Data) costumeItems.insert(row.costume_id);
    for (const auto& [id, row] : t.treasurelist.Data) {
        // Both are item ids of the user save, so one id would count for both.
        if (costumeItems.count(id)) report.Error(table, id, "id", "also the item id of a costume");
        if (row.count <= 0) report.Error(table, id, "count", "a treasure needs pieces");
        CheckSkillRef(t, report, table, id, "skill_id", row.skill_id);
        // The collection sums only these two kinds over completed treasures.
        const skillRow* skill = row.skill_id > 0 ? t.skilllist.GetRow(row.skill_id) : nullptr;
        // An unknown skill leaves the pointer null and skips this test, since CheckSkillRef has
        // already reported it.
        if (skill && skill->type != static_cast<int32_t>(SkillType::Skill_ScoreRate) &&
            skill->type != static_cast<int32_t>(SkillType::Skill_PlayTimeAdd)) {
            report.Error(table, id, "skill_id",
                         "skill " + std::to_string(row.skill_id) + " is of type " + std::to_string(skill->type) +
                             ", but a treasure only counts score rate (10) or play time (1)");
        }
        if (row.skill_id > 0 && row.skill_desc.empty()) report.Error(table, id, "skill_desc", "a skill without a description");
    }
}

void CheckRewards(const TableManager& t, ContentReport& report) {
    const std::string& table = t.rewardList.TableName();
    for (const auto& [id, row] : t.rewardList.Data) {
        // The range is tested first, so an unknown type gets one error and its other cells are not
        // judged.
        if (row.type < 1 || row.type > 5) {
            report.Error(table, id, "type", "unknown reward type " + std::to_string(row.type));
        } else if (row.type == static_cast<int32_t>(DataTypes::RewardType::Costume)) {
            if (!t.costumelist.GetRow(row.reward_id)) {
                report.Error(table, id, "reward_id",
                             "costume " + std::to_string(row.reward_id) + " is not in " + t.costumelist.TableName());
            }
        } else if (row.count <= 0) {
            // A costume reward never gets here, so its count is not checked; the other four types
            // need at least 1.
            report.Error(table, id, "count", "a reward needs an amount");
        }
    }
}

void CheckShop(const TableManager& t, ContentReport& report) {
    const std::string& table = t.shopList.TableName();
    // The tutorial relies on this product, so it is looked up by its fixed id before the general
    // pass over the shop.
    const shopRow* tutorial = t.shopList.GetRow(kTutorialProduct);
    if (!tutorial) {
        report.TableError(table, "the tutorial's costume product 1000 has no row");
    } else if (tutorial->type != static_cast<int32_t>(DataTypes::ShopType::Costume)) {
        report.Error(table, kTutorialProduct, "type", "the tutorial's product must be a costume (2)");
    }
    std::set<int32_t> soldCostumes;
    for (const auto& [id, row] : t.shopList.Data) {
        if (row.type < 1 || row.type > 3) report.Error(table, id, "type", "unknown shop type " + std::to_string(row.type));
        // Only price types 1 and 2 call for a price. A product with another price type may have a
        // price of 0.
        const bool sold = row.price_type == 1 || row.price_type == 2;
        if (sold && row.price <= 0) report.Error(table, id, "price", "a product for sale needs a price");
        const rewardRow* first = t.GetReward(row.reward);
        if (!first) {
            report.Error(table, id, "reward",
                         "reward group " + std::to_string(row.reward) + " is not in " + t.rewardList.TableName());
            // Without a reward there is nothing to compare with the product's type.
            continue;
        }
        // Only costume products count as selling a costume. A costume handed out by another shop
        // type would still be reported as unsold below.
        if (row.type != static_cast<int32_t>(DataTypes::ShopType::Costume)) continue;
        if (first->type != static_cast<int32_t>(DataTypes::RewardType::Costume)) {
            report.Error(table, id, "reward",
                         "the first reward of group " + std::to_string(row.reward) + " is not a costume");
        } else {
            // Stored even if no such costume exists, which CheckRewards reports.
            soldCostumes.insert(first->reward_id);
        }
    }
    // Every costume but the one everybody owns must be obtainable.
    for (const auto& [id, row] : t.costumelist.Data) {
        // The exemption goes by costume_id, but the lookup uses the row's key, because reward_id
        // refers to that key.
        if (row.costume_id >= 2 && !soldCostumes.count(id)) {
            report.TableError(table, "costume " + std::to_string(id) + " is sold by no product");
        }
    }
}

void CheckAttendance(const TableManager& t, ContentReport& report) {
    const std::string& table = t.attendanceList.TableName();
    int32_t day = 0;
    for (const auto& [id, row] : t.attendanceList.Data) {
        // The counter rises once per row and gives both the expected id and, after the loop, the
        // number of days. Ids 1, 2, 4 report "day 3 expected here" at 4, and every row after such
        // a gap is reported too.
        if (id != ++day) report.Error(table, id, "id", "day " + std::to_string(day) + " expected here");
        // A day has a normal gift and an ad gift, and both items must be defined.
        const std::pair<const char*, int32_t> items[] = {{"item_id", row.item_id}, {"ad_item_id", row.ad_item_id}};
        for (const auto& [column, item] : items) {
            if (!t.item_defineList.GetRow(item)) {
                report.Error(table, id, column,
                             "item " + std::to_string(item) + " is not in " + t.item_defineList.TableName());
            }
        }
        if (row.item_value <= 0) report.Error(table, id, "item_value", "a day needs an amount");
        if (row.ad_item_value <= 0) report.Error(table, id, "ad_item_value", "a day needs an amount");
    }
    if (day != kAttendanceDays) {
        report.TableError(table, "has " + std::to_string(day) + " days, the calendar is a cycle of " +
                                     std::to_string(kAttendanceDays));
    }
    // These errors go to the item table's own group, not to the attendance table.
    for (const auto& [id, row] : t.item_defineList.Data) {
        if (row.type != 1 && row.type != 2) report.Error(t.item_defineList.TableName(), id, "type", "must be 1 or 2");
    }
}

void CheckWheel(const TableManager& t, ContentReport& report) {
    const std::string& table = t.gacha_table_dailyList.TableName();
    int32_t pie = 0;
    for (const auto& [num, row] : t.gacha_table_dailyList.Data) {
        // Counts as in CheckAttendance: pies must be numbered from 1 without gaps, and the final
        // value is the number of pies.
        if (num != ++pie) report.Error(table, num, "num", "pie " + std::to_string(pie) + " expected here");
        using DataTypes::ItemType;
        if (row.itemId != static_cast<int32_t>(ItemType::Coin) && row.itemId != static_cast<int32_t>(ItemType::Free_Case)) {
            report.Error(table, num, "itemId", "the wheel shows coins (1001) or diamonds (1003)");
        }
        if (row.mincount <= 0) report.Error(table, num, "mincount", "a pie needs an amount");
    }
    if (pie != kWheelPies) {
        report.TableError(table, "has " + std::to_string(pie) + " pies, the wheel has " + std::to_string(kWheelPies));
    }
}

// A clip name becomes part of an asset path, so it must stay a plain file name.
bool IsPlainFileName(const std::string& name) {
    // Separators, a colon or ".." could lead the path out of the clip folder.
    if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name.find("..") != std::string::npos) {
        return false;
    }
    const size_t dot = name.rfind('.');
    // Needs text on both sides of the last dot: "click.wav" passes, while ".wav", "click." and
    // "click" fail.
    return dot != std::string::npos && dot > 0 && dot + 1 < name.size();
}

void CheckSounds(const TableManager& t, ContentReport& report) {
    const std::string& table = t.soundList.TableName();
    for (const auto& [id, row] : t.soundList.Data) {
        if (row.type < 1 || row.type > 3) report.Error(table, id, "type", "must be 1 (effect), 2 (music) or 3 (voice)");
        if (!IsPlainFileName(row.filename)) {
            report.Error(table, id, "filename", Quoted(row.filename) + " is not a plain file name with an extension");
        }
    }
}

const char* ClipFolder(int32_t type) {
    switch (type) {
        case 2: return "sound_bgm/";
        case 3: return "sound_voice/";
        // Effects use this folder, and so does an unknown type, which CheckSounds reports.
        default: return "sound/";
    }
}

}  // namespace

// Missing clips are gathered first and reported only at the end, because whether they are errors
// depends on whether any clip was found at all.
std::string CheckSoundClips(const TableManager& t, const std::function<bool(const std::string&)>& hasAsset,
                            ContentReport& report) {
    // Calling an empty std::function throws, so a source that cannot answer gets a note instead.
    if (!hasAsset) return "clips not checked";
    std::vector<std::pair<const soundRow*, std::string>> missing;
    size_t found = 0;
    for (const auto& [id, row] : t.soundList.Data) {
        // CheckSounds reports such a name, and it must not become part of a path.
        if (!IsPlainFileName(row.filename)) continue;
        std::string path = ClipFolder(row.type) + row.filename;
        if (hasAsset(path)) {
            ++found;
        } else {
            // The row pointer stays valid because the table is not changed here. The path is moved
            // only after hasAsset has used it.
            missing.emplace_back(&row, std::move(path));
        }
    }
    // Until the first clip ships every sound plays silent by design; after that a missing
    // clip is a broken name.
    if (found == 0) return "no clips shipped yet";
    // With 30 valid rows, no clip found gives no errors, but a single clip found gives 29.
    for (const auto& [row, path] : missing) {
        report.Error(t.soundList.TableName(), row->id, "filename", "no clip at " + Quoted(path));
    }
    return std::to_string(found) + (found == 1 ? " clip" : " clips");
}

void CheckMetaTables(const TableManager& tables, ContentReport& report) {
    CheckCostumes(tables, report);
    CheckTreasures(tables, report);
    CheckRewards(tables, report);
    CheckShop(tables, report);
    CheckAttendance(tables, report);
    CheckWheel(tables, report);
    CheckSounds(tables, report);
}

}  // namespace zuli::content
