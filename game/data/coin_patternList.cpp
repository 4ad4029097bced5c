/*
 * Groups coin rows by pattern number, then counts the coins of each pattern once, so that
 * GetTotalRow only has to find a stored total.
 */
#include "game/data/coin_patternList.h"

#include <utility>

namespace zuli {

TableResult coin_patternList::SetRow(std::string_view text) {
    // A pattern's rows usually stand together, so the last pattern is kept at hand.
    Pattern* last = nullptr;
    int32_t lastIndex = 0;
    TableResult result = ReadRecords(text, [&](RowReader& reader) {
        coin_patternRow row;
        ReadRow(reader, row);
        if (!reader.Ok()) return false;
        // Every call to At also replaces last, so adding a pattern cannot leave it pointing at a
        // moved one.
        if (!last || row.pattern_index != lastIndex) {
            lastIndex = row.pattern_index;
            last = &DicData.At(lastIndex);
        }
        last->push_back(std::move(row));
        return true;
    });

    // The totals are rebuilt even after a failed read, to match the rows stored so far. Rows with
    // 3 and 5 slots total 8.
    ListCoin.clear();
    ListCoin.reserve(DicData.size());
    for (const auto& [index, rows] : DicData) {
        int32_t total = 0;
        for (const coin_patternRow& row : rows) total += static_cast<int32_t>(row.ListSlot.size());
        ListCoin.push_back(coindata{index, total});
    }
    return result;
}

int coin_patternList::GetTotalRow(int index) const {
    for (const coindata& coin : ListCoin) {
        if (coin.id == index) return coin.totalCnt;
    }
    return 0;
}

}  // namespace zuli
