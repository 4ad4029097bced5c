#include "game/data/coin_patternList.h"

#include <utility>

namespace zuli {

TableResult coin_patternList::SetRow(std::string_view text) {
    TableResult result = ReadRecords(text, [this](RowReader& reader) {
        coin_patternRow row;
        ReadRow(reader, row);
        if (!reader.Ok()) return false;
        DicData.At(row.pattern_index).push_back(std::move(row));
        return true;
    });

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
