#include "game/data/obstacle_patternList.h"

#include <utility>

namespace zuli {

TableResult obstacle_patternList::SetRow(std::string_view text) {
    return ReadRecords(text, [this](RowReader& reader) {
        obstacle_patternRow row;
        ReadRow(reader, row);
        if (!reader.Ok()) return false;
        DicData.At(row.pattern_index).push_back(std::move(row));
        return true;
    });
}

}  // namespace zuli
