/*
 * Declares the in-memory rows of the gameplay tables and the functions that fill them. A table
 * list creates a row with its zero defaults, passes it to the matching ReadRow overload, and
 * stores it under its key field only if the reader reports no error. Pattern rows hold their
 * occupied slots inline, and level and trigger rows hold weighted sets that are ready to draw
 * from. The rows keep numeric types and ids as read, so their meaning is resolved by the code that
 * queries them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/BaseTableList.h"
#include "game/data/RateData.h"
#include "game/data/SkillType.h"

namespace zuli {

class RowReader;

// Sets the number of slot columns read, the size of the name array and the capacity of
// ObstacleSlotList. Changing it also changes how many cells a pattern record must have, and the
// names in kSlotColumns have to follow.
constexpr int kSlotCount = 12;

struct obstacleSlotData {
    int32_t Slot = 0;         // 0 (bottom) to 11 (top)
    int32_t obstacleIdx = 0;  // course type placed there
};

// The occupied slots of one pattern column, kept inline: a pattern table has many rows and
// at most 12 slots each.
class ObstacleSlotList {
public:
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // i counts occupied slots and is not a slot number: with entries {1, 3} and {3, 5}, index 1
    // returns the entry for slot 3. It must be below size().
    const obstacleSlotData& operator[](size_t i) const { return slots_[i]; }
    const obstacleSlotData* begin() const { return slots_.data(); }
    // Ends after the used entries, so a range-for loop does not visit the default-filled rest of
    // the array.
    const obstacleSlotData* end() const { return slots_.data() + count_; }
    // There is no capacity check: the caller must add at most kSlotCount entries. GetSlotData
    // keeps to that by adding at most one per column.
    void push_back(obstacleSlotData slot) { slots_[count_++] = slot; }

private:
    std::array<obstacleSlotData, kSlotCount> slots_{};
    uint8_t count_ = 0;
};

// Reads the 12 slot columns; only values above 0 occupy a slot.
ObstacleSlotList GetSlotData(RowReader& reader);

struct speedRow : BaseTableRow {
    int32_t id = 0;
    int32_t distance_min = 0;
    int32_t distance_max = 0;  // cells; 0 marks an open-ended last stage
    float speed = 0.0f;
};

struct obstacleRow : BaseTableRow {
    int32_t id = 0;
    std::string res;
};

struct obstacle_levelRow : BaseTableRow {
    int32_t id = 0;
    int32_t distance_min = 0;
    int32_t distance_max = 0;
    // Holds running sums, not the rates as written in the table: rates 10, 20, 30 are stored as
    // 10, 30, 60 with a TotalRate of 60. The same goes for the other rate sets in these rows.
    obstacleRateData obstacleRate;
    int32_t AddTime = 0;
};

struct obstacle_patternRow : BaseTableRow {
    int32_t id = 0;
    int32_t pattern_index = 0;
    int32_t distance = 0;
    ObstacleSlotList ListSlot;
    int32_t coinPattern = 0;
};

struct coin_patternRow : BaseTableRow {
    int32_t patternid = 0;
    int32_t pattern_index = 0;
    int32_t distance = 0;
    ObstacleSlotList ListSlot;
};

// A plain id and count pair. It is not a table row, so it has no base class and no ReadRow
// overload.
struct coindata {
    int32_t id = 0;
    int32_t totalCnt = 0;
};

// FindRoundRow needs the field name round_max. With rows whose round_max is 3, 6 and 0, round 5
// gets the second row, and round 9 falls through to the last one.
struct missile_levelRow : BaseTableRow {
    int32_t id = 0;
    int32_t round_min = 0;
    int32_t round_max = 0;
    int32_t time_min = 0;
    int32_t time_max = 0;
    MissileRateData MissileRate;
};

struct friends_levelRow : BaseTableRow {
    int32_t id = 0;
    int32_t round_min = 0;
    int32_t round_max = 0;
    int32_t time_min = 0;
    int32_t time_max = 0;
    friendRateData FriendRate;
};

struct missile_patternRow : BaseTableRow {
    int32_t id = 0;
    int32_t missile = 0;
    int32_t type = 0;
    std::vector<int32_t> Listlocation;
};

struct triggerRow : BaseTableRow {
    int32_t id = 0;
    int32_t type = 0;
    triggerRateData triggerRate;
    int32_t MissileType = 0;
};

struct friendsRow : BaseTableRow {
    int32_t id = 0;
    std::string res;
};

struct friendRow : BaseTableRow {
    int32_t id = 0;
    int32_t friends_id = 0;
    std::string friends_res;
    std::string name_string;
    int32_t Number = 0;
    int32_t count = 0;
    int32_t reward_type = 0;
    int32_t reward = 0;
};

struct itemRow : BaseTableRow {
    int32_t id = 0;
    std::string res;
    std::vector<int32_t> skillList;
};

struct item_defineRow : BaseTableRow {
    int32_t id = 0;
    int32_t type = 0;
};

struct skillRow : BaseTableRow {
    int32_t id = 0;
    int32_t type = 0;
    int32_t time = 0;
    float value = 0.0f;

    // value when the row is of the given type, else 0.
    float GetSkillType(zuli::SkillType _SkillType) const;
};

struct skilltypeRow : BaseTableRow {
    // Inside this struct the field hides the enum of the same name, which has to be written
    // zuli::SkillType here.
    int32_t SkillType = 0;
    std::string res;
    int32_t hit = 0;  // 0: hits are ignored while a skill of this type runs
};

struct defineRow : BaseTableRow {
    int32_t id = 0;
    int32_t Value = 0;
};

// KeyedTableList::SetRow finds these overloads through the namespace of the row type, so each must
// stay in the same namespace as its row. A new row type used with that list needs its own
// overload.
void ReadRow(RowReader& reader, speedRow& row);
void ReadRow(RowReader& reader, obstacleRow& row);
void ReadRow(RowReader& reader, obstacle_levelRow& row);
void ReadRow(RowReader& reader, obstacle_patternRow& row);
void ReadRow(RowReader& reader, coin_patternRow& row);
void ReadRow(RowReader& reader, missile_levelRow& row);
void ReadRow(RowReader& reader, friends_levelRow& row);
void ReadRow(RowReader& reader, missile_patternRow& row);
void ReadRow(RowReader& reader, triggerRow& row);
void ReadRow(RowReader& reader, friendsRow& row);
void ReadRow(RowReader& reader, friendRow& row);
void ReadRow(RowReader& reader, itemRow& row);
void ReadRow(RowReader& reader, item_defineRow& row);
void ReadRow(RowReader& reader, skillRow& row);
void ReadRow(RowReader& reader, skilltypeRow& row);
void ReadRow(RowReader& reader, defineRow& row);

}  // namespace zuli
