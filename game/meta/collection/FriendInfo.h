#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

struct friendRow;

// The friend panel of the collection: the rescues towards the friend's reward and the button
// that claims it through the server once they are enough.
class FriendInfo : public engine::Component {
public:
    FriendInfo() = default;
    FriendInfo(const FriendInfo& other) = default;

    void SetData(const friendRow* row);
    void UpdateInfo();
    void ClickReward();

    engine::Text* TitleText = nullptr;
    engine::Image* MainImg = nullptr;
    engine::Image* BarImg = nullptr;
    engine::Text* BarText = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Button* RewardButton = nullptr;
    engine::Text* RewardButtonText = nullptr;
    engine::GameObject* AlarmImg = nullptr;
    const friendRow* FriendTableData = nullptr;
    // The server paid the reward (the save holds it already).
    std::function<void(int friendId)> onRewarded;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
