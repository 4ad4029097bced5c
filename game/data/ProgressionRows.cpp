/*
 * Fills the progression rows from table records and answers how much a costume or treasure
 * contributes to a given skill type. Cells are taken by position, so each ReadRow must follow the
 * column order of its table. Skill ids are stored unchecked when a row is read and are looked up
 * in the skill list passed to each query. An id that does not resolve therefore counts as 0 at
 * query time instead of failing the load.
 */
#include "game/data/ProgressionRows.h"

#include "game/data/RowReader.h"
#include "game/data/skillList.h"

namespace zuli {

namespace {

// Ids of 0 or less mean no skill and skip the lookup. An unknown id and a skill of another type
// also give 0, so the callers can add results without special cases.
float SkillValue(int32_t skillId, SkillType type, const skillList& skills) {
    if (skillId <= 0) return 0.0f;
    const skillRow* skill = skills.GetRow(skillId);
    return skill ? skill->GetSkillType(type) : 0.0f;
}

}  // namespace

// The four fields are independent: if two skills of the requested type have values 5 and 2, a
// third is of another type and the fourth id is 0, the result is 7. An id entered in two fields
// counts twice.
float costumeRow::GetCostumeSkillType(SkillType type, const skillList& skills) const {
    return SkillValue(skill_id_01, type, skills) + SkillValue(skill_id_02, type, skills) +
           SkillValue(skill_id_03, type, skills) + SkillValue(skill_id_04, type, skills);
}

float TreasureRow::GetTreasureSkillType(SkillType type, const skillList& skills) const {
    return SkillValue(skill_id, type, skills);
}

void ReadRow(RowReader& reader, costumeRow& row) {
    row.id = reader.Int("id");
    row.costume_id = reader.Int("costume_id");
    row.costume_res = reader.Text("costume_res");
    row.skin_res = reader.Text("skin_res");
    row.name_string = reader.Text("name_string");
    row.grade = reader.Int("grade");
    row.Number = reader.Int("Number");
    // Each skill id is followed directly by its description. Grouping the ids together here would
    // hand a description cell to Int and normally fail the record.
    row.skill_id_01 = reader.Int("skill_id_01");
    row.skill_desc_01 = reader.Text("skill_desc_01");
    row.skill_id_02 = reader.Int("skill_id_02");
    row.skill_desc_02 = reader.Text("skill_desc_02");
    row.skill_id_03 = reader.Int("skill_id_03");
    row.skill_desc_03 = reader.Text("skill_desc_03");
    row.skill_id_04 = reader.Int("skill_id_04");
    row.skill_desc_04 = reader.Text("skill_desc_04");
}

void ReadRow(RowReader& reader, TreasureRow& row) {
    row.id = reader.Int("id");
    row.treasure_id = reader.Int("treasure_id");
    row.treasure_res = reader.Text("treasure_res");
    row.name_string = reader.Text("name_string");
    row.Number = reader.Int("Number");
    row.count = reader.Int("count");
    row.skill_id = reader.Int("skill_id");
    row.skill_desc = reader.Text("skill_desc");
}

void ReadRow(RowReader& reader, rewardRow& row) {
    row.id = reader.Int("id");
    row.group = reader.Int("group");
    // Stored as read, without a check against DataTypes::RewardType, so code that switches on it
    // has to cope with other values.
    row.type = reader.Int("type");
    row.reward_id = reader.Int("reward_id");
    row.count = reader.Int("count");
    row.add_count = reader.Int("add_count");
}

void ReadRow(RowReader& reader, shopRow& row) {
    row.id = reader.Int("id");
    row.type = reader.Int("type");
    row.plaform_type = reader.Int("plaform_type");
    // A value outside DataTypes::PriceType is no read error. It stays in the row, where it marks
    // the entry as not for sale.
    row.price_type = reader.Int("price_type");
    row.price = reader.Int("price");
    row.market_product_id = reader.Text("market_product_id");
    row.gacha_id = reader.Int("gacha_id");
    row.reward = reader.Int("reward");
    row.flag = reader.Int("flag");
}

void ReadRow(RowReader& reader, attendanceRow& row) {
    row.id = reader.Int("id");
    row.item_id = reader.Int("item_id");
    row.item_value = reader.Int("item_value");
    row.ad_item_id = reader.Int("ad_item_id");
    row.ad_item_value = reader.Int("ad_item_value");
}

void ReadRow(RowReader& reader, gacha_table_dailyRow& row) {
    row.num = reader.Int("num");
    row.percent = reader.Int("percent");
    row.itemId = reader.Int("itemId");
    row.mincount = reader.Int("mincount");
    row.maxcount = reader.Int("maxcount");
}

void ReadRow(RowReader& reader, soundRow& row) {
    // The id is text. An OrderedTable keyed by it can be searched with a std::string_view, without
    // building a string for each lookup.
    row.id = reader.Text("id");
    row.type = reader.Int("type");
    row.loop = reader.Int("loop");
    row.filename = reader.Text("filename");
}

// The reader must have been created with a TextStore, because KeptText places the cells there and
// returns views into it. Only the id owns its characters. Copying a row copies the views, so a
// copy does not extend the life of the texts.
void ReadRow(RowReader& reader, localstringRow& row) {
    row.id = reader.Text("id");
    // The languages follow the column order of the table. Two swapped lines would still read
    // without an error, since any text is accepted, and would show one language in place of
    // another.
    row.text_kr = reader.KeptText("text_kr");
    row.text_en = reader.KeptText("text_en");
    row.text_de = reader.KeptText("text_de");
    row.text_hi = reader.KeptText("text_hi");
    row.text_ru = reader.KeptText("text_ru");
    row.text_br = reader.KeptText("text_br");
    row.text_tw = reader.KeptText("text_tw");
    row.text_it = reader.KeptText("text_it");
    row.text_fr = reader.KeptText("text_fr");
    row.text_es = reader.KeptText("text_es");
    row.text_jp = reader.KeptText("text_jp");
    row.text_tr = reader.KeptText("text_tr");
    row.text_cn = reader.KeptText("text_cn");
}

}  // namespace zuli
