#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

// What the friend and the treasure panels share: a title, a picture, a bar towards the
// reward, the reward's text and the button that claims it.
class CollectionRewardInfo : public engine::Component {
public:
    CollectionRewardInfo() = default;
    CollectionRewardInfo(const CollectionRewardInfo& other) = default;

    virtual void ClickReward() = 0;

    engine::Text* TitleText = nullptr;
    engine::Image* MainImg = nullptr;
    engine::Image* BarImg = nullptr;
    engine::Text* BarText = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Button* RewardButton = nullptr;
    engine::Text* RewardButtonText = nullptr;
    engine::GameObject* AlarmImg = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    // "No. n" and the name (or "text_submarine_unidentified" when not known); no name at all
    // when nameKey is empty.
    void ShowTitle(int number, bool known, std::string_view nameKey);
    // The bar at have of need; the button and its alarm only when the reward is ready.
    void ShowBar(int have, int need, bool ready);
};

}  // namespace zuli
