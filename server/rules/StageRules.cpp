#include "server/rules/StageRules.h"

#include <algorithm>
#include <limits>

namespace zuli::server {

namespace {

using Define = defineList::DefineType;

// Time items and goals add seconds as a run goes, so its length has no hard bound in the
// tables; ten times the longest clock without them (start time plus every continue) is far
// beyond what anyone plays, and still small enough to catch a forged result.
constexpr int64_t kClockGenerosity = 10;
constexpr int64_t kMinRunSeconds = 600;
// The game steps 60 frames a second; at most one coin, one item and one rescue land per frame.
constexpr int64_t kFramesPerSecond = 60;
// A coin-rate item doubles coins; costumes and treasures multiply the score (their rates summed
// stay well below this).
constexpr int64_t kCoinRateCap = 2;
constexpr int64_t kScoreRateCap = 10;

}  // namespace

RunLimits ComputeRunLimits(const TableManager& tables) {
    const defineList& d = tables.definelist;
    auto value = [&](Define key) { return static_cast<int64_t>(std::max(0, d.GetValue(key))); };

    RunLimits limits;
    const int64_t continueTime = std::max({value(Define::ReviveGoldTime), value(Define::ReviveAdTime)});
    const int64_t clock = value(Define::LifeTime) + value(Define::ReviveCnt) * continueTime;
    limits.runSeconds = std::max(kMinRunSeconds, kClockGenerosity * clock);

    const int64_t coinValue = std::max({value(Define::Coin1Value), value(Define::Coin2Value),
                                        value(Define::Coin3Value), value(Define::Coin4Value), int64_t{1}});
    limits.maxCoins = limits.runSeconds * kFramesPerSecond * coinValue * kCoinRateCap;

    const int64_t perFrame = value(Define::ScoreDis) + value(Define::ScoreItem) + value(Define::ScoreFriend);
    limits.maxScore = std::min<int64_t>(limits.runSeconds * kFramesPerSecond * std::max<int64_t>(perFrame, 1) *
                                            kScoreRateCap,
                                        std::numeric_limits<int32_t>::max());

    // A treasure box or a rescue a second.
    limits.maxBoxes = limits.runSeconds;
    limits.maxRescues = limits.runSeconds;

    // Coins a run can spend: the boosters priced in coins (cost type 1) and the continues when
    // they take coins (ReviveType 1), every one of them.
    const Define slots[][2] = {{Define::BoosterSlotType_1, Define::BoosterSlotValue_1},
                               {Define::BoosterSlotType_2, Define::BoosterSlotValue_2},
                               {Define::BoosterSlotType_3, Define::BoosterSlotValue_3}};
    for (const auto& slot : slots) {
        if (d.GetValue(slot[0]) == 1) limits.maxSpend += value(slot[1]);
    }
    if (d.GetValue(Define::ReviveType) == 1) limits.maxSpend += value(Define::ReviveValue) * value(Define::ReviveCnt);
    return limits;
}

}  // namespace zuli::server
