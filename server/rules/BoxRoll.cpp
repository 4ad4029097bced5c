#include "server/rules/BoxRoll.h"

#include "engine/core/Random.h"

namespace zuli::server {

namespace {

// A box holds a treasure piece three times in four, from a treasure of the Treasure table
// drawn evenly; otherwise a handful of coins, ten of the most valuable coin of the define table.
constexpr int kPieceChanceOutOf4 = 3;
constexpr int32_t kCoinsPerCoinBox = 10;
constexpr int32_t kRewardCoin = 1;           // RewardType Coin
constexpr int32_t kRewardTreasurePiece = 6;  // a Treasure row's piece

}  // namespace

std::vector<TavorneWebApi::UserBox_Data> RollBoxes(const TableManager& tables, uint64_t seed, int32_t count) {
    std::vector<const TreasureRow*> treasures;
    for (const auto& entry : tables.treasurelist.Data) treasures.push_back(&entry.second);
    const int coinValue = tables.definelist.GetValue(defineList::DefineType::Coin4Value);

    engine::Random random(seed);
    std::vector<TavorneWebApi::UserBox_Data> boxes;
    boxes.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; ++i) {
        const bool piece = !treasures.empty() && random.Range(0, 4) < kPieceChanceOutOf4;
        if (piece) {
            const TreasureRow* t = treasures[static_cast<size_t>(random.Range(0, static_cast<int>(treasures.size())))];
            boxes.push_back({kRewardTreasurePiece, t->id, 1});
        } else {
            boxes.push_back({kRewardCoin, 0, kCoinsPerCoinBox * (coinValue > 0 ? coinValue : 1)});
        }
    }
    return boxes;
}

uint64_t BoxSeed(const std::string& uid, const std::string& requestId) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : uid + "/" + requestId) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace zuli::server
