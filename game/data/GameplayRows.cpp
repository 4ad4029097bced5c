/*
 * Fills gameplay rows from table records, one ReadRow call per record. RowReader hands out cells
 * by position and uses the column name only in error messages, so the order of the calls in each
 * function is the column order of the table. Reordering two calls moves values into the wrong
 * fields without an error when both cells parse. No function checks for failure: after the first
 * error the remaining reads yield defaults, and the caller tests reader.Ok() before it keeps the
 * row.
 */
#include "game/data/GameplayRows.h"

#include <string_view>

#include "game/data/RowReader.h"

namespace zuli {

namespace {

// Only error messages show these names. The position in the array decides which slot a cell
// belongs to.
constexpr std::string_view kSlotColumns[kSlotCount] = {"slot 0", "slot 1", "slot 2", "slot 3", "slot 4",  "slot 5",
                                                  "slot 6", "slot 7", "slot 8", "slot 9", "slot 10", "slot 11"};

}  // namespace

// Takes twelve cells whatever they hold, so the column after the slots stays aligned. Cells 0, 3,
// 0, 5 followed by zeros give two entries, {1, 3} and {3, 5}, in ascending slot order. After a
// failed read the remaining cells come back as 0 and add nothing.
ObstacleSlotList GetSlotData(RowReader& reader) {
    ObstacleSlotList slots;
    for (int i = 0; i < kSlotCount; ++i) {
        const int32_t value = reader.Int(kSlotColumns[i]);
        if (value > 0) slots.push_back(obstacleSlotData{i, value});
    }
    return slots;
}

// A row of another type gives 0, which lets callers add up results from several skills without
// testing the type first. A matching row whose value is 0 cannot be told apart from a mismatch.
float skillRow::GetSkillType(zuli::SkillType _SkillType) const {
    return type == static_cast<int32_t>(_SkillType) ? value : 0.0f;
}

void ReadRow(RowReader& reader, speedRow& row) {
    row.id = reader.Int("id");
    row.distance_min = reader.Int("distance_min");
    row.distance_max = reader.Int("distance_max");
    row.speed = reader.Decimal("speed");
}

void ReadRow(RowReader& reader, obstacleRow& row) {
    row.id = reader.Int("id");
    row.res = reader.Text("res");
}

void ReadRow(RowReader& reader, obstacle_levelRow& row) {
    row.id = reader.Int("id");
    row.distance_min = reader.Int("distance_min");
    row.distance_max = reader.Int("distance_max");
    // Consumes two cells, ids then rates. Lists of unequal length leave the set empty without
    // failing the row, while an overflowing sum fails the reader and the whole record with it.
    row.obstacleRate = ReadRateSet(reader, "ids", "rates");
    row.AddTime = reader.Int("AddTime");
}

void ReadRow(RowReader& reader, obstacle_patternRow& row) {
    row.id = reader.Int("id");
    row.pattern_index = reader.Int("pattern_index");
    row.distance = reader.Int("distance");
    // Stands for the twelve slot columns between distance and coinPattern.
    row.ListSlot = GetSlotData(reader);
    row.coinPattern = reader.Int("coinPattern");
}

void ReadRow(RowReader& reader, coin_patternRow& row) {
    row.patternid = reader.Int("patternid");
    row.pattern_index = reader.Int("pattern_index");
    row.distance = reader.Int("distance");
    row.ListSlot = GetSlotData(reader);
}

void ReadRow(RowReader& reader, missile_levelRow& row) {
    row.id = reader.Int("id");
    row.round_min = reader.Int("round_min");
    // FindRoundRow selects by this upper bound and the table order; it does not look at round_min.
    row.round_max = reader.Int("round_max");
    row.time_min = reader.Int("time_min");
    row.time_max = reader.Int("time_max");
    row.MissileRate = ReadRateSet(reader, "ids", "rates");
}

void ReadRow(RowReader& reader, friends_levelRow& row) {
    row.id = reader.Int("id");
    row.round_min = reader.Int("round_min");
    row.round_max = reader.Int("round_max");
    row.time_min = reader.Int("time_min");
    row.time_max = reader.Int("time_max");
    row.FriendRate = ReadRateSet(reader, "ids", "rates");
}

void ReadRow(RowReader& reader, missile_patternRow& row) {
    row.id = reader.Int("id");
    row.missile = reader.Int("missile");
    row.type = reader.Int("type");
    // An empty cell is an error for an integer list, so a row that was read successfully has at
    // least one location.
    row.Listlocation = reader.IntList("location");
}

void ReadRow(RowReader& reader, triggerRow& row) {
    row.id = reader.Int("id");
    row.type = reader.Int("type");
    row.triggerRate = ReadRateSet(reader, "ids", "rates");
    row.MissileType = reader.Int("MissileType");
}

void ReadRow(RowReader& reader, friendsRow& row) {
    row.id = reader.Int("id");
    row.res = reader.Text("res");
}

void ReadRow(RowReader& reader, friendRow& row) {
    row.id = reader.Int("id");
    row.friends_id = reader.Int("friends_id");
    row.friends_res = reader.Text("friends_res");
    row.name_string = reader.Text("name_string");
    row.Number = reader.Int("Number");
    row.count = reader.Int("count");
    row.reward_type = reader.Int("reward_type");
    row.reward = reader.Int("reward");
}

void ReadRow(RowReader& reader, itemRow& row) {
    row.id = reader.Int("id");
    row.res = reader.Text("res");
    // The list cannot be left blank in the table: an item row needs at least one integer here to
    // be accepted.
    row.skillList = reader.IntList("skillList");
}

void ReadRow(RowReader& reader, item_defineRow& row) {
    row.id = reader.Int("id");
    row.type = reader.Int("type");
}

void ReadRow(RowReader& reader, skillRow& row) {
    row.id = reader.Int("id");
    // Kept as a plain integer without a check against the enum. An unknown type loads normally and
    // simply matches no query in GetSkillType.
    row.type = reader.Int("type");
    row.time = reader.Int("time");
    row.value = reader.Decimal("value");
}

void ReadRow(RowReader& reader, skilltypeRow& row) {
    row.SkillType = reader.Int("SkillType");
    row.res = reader.Text("res");
    row.hit = reader.Int("hit");
}

void ReadRow(RowReader& reader, defineRow& row) {
    row.id = reader.Int("id");
    row.Value = reader.Int("Value");
}

}  // namespace zuli
