#include "game/data/obstacle_patternList.h"

#include <utility>

namespace zuli {

TableResult obstacle_patternList::SetRow(std::string_view text) {
    // A pattern's rows usually stand together, so the last pattern is kept at hand.
    Pattern* last = nullptr;
    int32_t lastIndex = 0;
    return ReadRecords(text, [&](RowReader& reader) {
        obstacle_patternRow row;
        ReadRow(reader, row);
        if (!reader.Ok()) return false;
        if (!last || row.pattern_index != lastIndex) {
            lastIndex = row.pattern_index;
            last = &DicData.At(lastIndex);
        }
        last->push_back(std::move(row));
        return true;
    });
}

}  // namespace zuli
