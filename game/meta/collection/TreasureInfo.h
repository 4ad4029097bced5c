#pragma once

#include <functional>

#include "game/meta/collection/CollectionRewardInfo.h"

namespace zuli {

struct TreasureRow;

// The treasure panel of the collection: its pieces and the button that assembles it through
// the server once they are all there.
class TreasureInfo : public CollectionRewardInfo {
public:
    TreasureInfo() = default;
    TreasureInfo(const TreasureInfo& other) = default;

    void SetData(const TreasureRow* row);
    void UpdateInfo();
    void ClickReward() override;

    const TreasureRow* TreasureTableData = nullptr;
    // The server completed the treasure (the save holds it already).
    std::function<void(int treasureId)> onCompleted;
};

}  // namespace zuli
