#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace zuli {

// One reward of the treasure boxes: its picture and count pop in while a copy of the picture
// flies in from the chest; the next reward starts as soon as the flight does.
class TreasureSlot : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/Treasureslot";

    TreasureSlot() = default;
    TreasureSlot(const TreasureSlot& other) = default;

    // type 1 coins, 2 and 5 diamonds, 6 treasure pieces (rewardid: the Treasure row).
    void SetTreasureData(int type, int rewardid, int count, std::function<void()> action);
    void SetCallback();
    void SetSpawnRoot(engine::RectTransform* spawn) { spawnObj = spawn; }

    engine::GameObject* ItemObject = nullptr;
    engine::RectTransform* ItemBG = nullptr;
    engine::Image* ItemImg = nullptr;
    engine::Text* ItemText = nullptr;
    engine::GameObject* effItem = nullptr;
    engine::RectTransform* iconRoot = nullptr;
    engine::Image* iconImg = nullptr;
    std::function<void()> callbackAction;
    engine::RectTransform* spawnObj = nullptr;
    int rewardType = 0;
    engine::Vector2 originPos{};

    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Fly(float t);
    engine::Sequence show_;
    engine::Tween flight_;
};

// The picture of a box's reward; empty for a treasure piece without a row.
std::string TreasureRewardPicture(int type, int rewardid);

}  // namespace zuli
