#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/BaseTableList.h"
#include "game/data/SkillType.h"

namespace zuli {

class RowReader;
class skillList;

struct costumeRow : BaseTableRow {
    int32_t id = 0;
    int32_t costume_id = 0;  // below 2: owned by everybody
    std::string costume_res;
    std::string skin_res;
    std::string name_string;
    int32_t grade = 0;
    int32_t Number = 0;
    int32_t skill_id_01 = 0;  // 0 or less: none
    std::string skill_desc_01;
    int32_t skill_id_02 = 0;
    std::string skill_desc_02;
    int32_t skill_id_03 = 0;
    std::string skill_desc_03;
    int32_t skill_id_04 = 0;
    std::string skill_desc_04;

    // Sum of the type's values over the costume's skills that exist in the skill table.
    float GetCostumeSkillType(SkillType type, const skillList& skills) const;
};

struct TreasureRow : BaseTableRow {
    int32_t id = 0;
    int32_t treasure_id = 0;
    std::string treasure_res;
    std::string name_string;  // may be empty
    int32_t Number = 0;
    int32_t count = 0;
    int32_t skill_id = 0;  // 0 or less: none
    std::string skill_desc;

    float GetTreasureSkillType(SkillType type, const skillList& skills) const;
};

struct rewardRow : BaseTableRow {
    int32_t id = 0;
    int32_t group = 0;
    int32_t type = 0;  // DataTypes::RewardType
    int32_t reward_id = 0;
    int32_t count = 0;
    int32_t add_count = 0;
};

struct shopRow : BaseTableRow {
    int32_t id = 0;
    int32_t type = 0;  // DataTypes::ShopType
    int32_t plaform_type = 0;
    int32_t price_type = 0;  // DataTypes::PriceType
    int32_t price = 0;
    std::string market_product_id;
    int32_t gacha_id = 0;
    int32_t reward = 0;  // reward group
    int32_t flag = 0;
};

struct attendanceRow : BaseTableRow {
    int32_t id = 0;
    int32_t item_id = 0;
    int32_t item_value = 0;
    int32_t ad_item_id = 0;
    int32_t ad_item_value = 0;
};

struct gacha_table_dailyRow : BaseTableRow {
    int32_t num = 0;
    int32_t percent = 0;
    int32_t itemId = 0;  // DataTypes::ItemType
    int32_t mincount = 0;
    int32_t maxcount = 0;
};

struct soundRow : BaseTableRow {
    std::string id;
    int32_t type = 0;  // SE 1, BGM 2, Voice 3
    int32_t loop = 0;
    std::string filename;
};

// The texts are views kept by the list, valid as long as it: a text table has many long cells.
struct localstringRow : BaseTableRow {
    std::string id;
    std::string_view text_kr;
    std::string_view text_en;
    std::string_view text_de;
    std::string_view text_hi;
    std::string_view text_ru;
    std::string_view text_br;
    std::string_view text_tw;
    std::string_view text_it;
    std::string_view text_fr;
    std::string_view text_es;
    std::string_view text_jp;
    std::string_view text_tr;
    std::string_view text_cn;
};

void ReadRow(RowReader& reader, costumeRow& row);
void ReadRow(RowReader& reader, TreasureRow& row);
void ReadRow(RowReader& reader, rewardRow& row);
void ReadRow(RowReader& reader, shopRow& row);
void ReadRow(RowReader& reader, attendanceRow& row);
void ReadRow(RowReader& reader, gacha_table_dailyRow& row);
void ReadRow(RowReader& reader, soundRow& row);
void ReadRow(RowReader& reader, localstringRow& row);

}  // namespace zuli
