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

struct TreasureRow;

// The treasure panel of the collection: its pieces and the button that assembles it through
// the server once they are all there.
class TreasureInfo : public engine::Component {
public:
    TreasureInfo() = default;
    TreasureInfo(const TreasureInfo& other) = default;

    void SetData(const TreasureRow* row);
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
    const TreasureRow* TreasureTableData = nullptr;
    // The server completed the treasure (the save holds it already).
    std::function<void(int treasureId)> onCompleted;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
