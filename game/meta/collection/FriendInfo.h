#pragma once

#include <functional>

#include "game/meta/collection/CollectionRewardInfo.h"

namespace zuli {

struct friendRow;

// The friend panel of the collection: the rescues towards the friend's reward and the button
// that claims it through the server once they are enough.
class FriendInfo : public CollectionRewardInfo {
public:
    FriendInfo() = default;
    FriendInfo(const FriendInfo& other) = default;

    void SetData(const friendRow* row);
    void UpdateInfo();
    void ClickReward() override;

    const friendRow* FriendTableData = nullptr;
    // The server paid the reward (the save holds it already).
    std::function<void(int friendId)> onRewarded;
};

}  // namespace zuli
