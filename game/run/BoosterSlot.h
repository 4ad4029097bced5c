#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class CloneMap;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace zuli {

class TableManager;

// One booster button of the lobby's booster panel: its price and description, the coin check,
// and the choice kept in the preferences ("Slot1".."Slot3") until the run starts.
class BoosterSlot : public engine::Component {
public:
    BoosterSlot() = default;
    BoosterSlot(const BoosterSlot& other);

    // The user's coins (the account's); none counts as 0.
    static inline std::function<int64_t()> UserCoins;
    // Whether the lobby's tutorial panel is shown now; none counts as not shown.
    static inline std::function<bool()> IsTutorialPanelShown;

    engine::RectTransform* priceTextRect = nullptr;
    engine::GameObject* ItemSBg = nullptr;
    engine::Text* ItemGoldText = nullptr;
    engine::Text* ItemInfo = nullptr;
    engine::GameObject* ButtonOn = nullptr;
    engine::GameObject* ButtonOff = nullptr;
    engine::Text* MoveText = nullptr;
    bool bClickBtn = false;
    int SlotIdx = 1;
    std::string strText;
    engine::Vector2 BaseTextPos{0, 0};
    engine::NotCopied<engine::RoutineHandle> moveRoutine;
    engine::NotCopied<engine::TweenHandle> seFade;
    float MoveTime = 1;
    float MoveDis = 3;
    // The define table; the run controller's when not set.
    const TableManager* Tables = nullptr;

    void SetboosterSlot(int boosterSlotId);
    void ButtonClick();
    // The price of slot Idx when it is chosen, else 0.
    int64_t GetSlotCoin(int Idx) const;
    void BtnImg(bool b);
    // The price of slot Idx, chosen or not.
    int64_t SlotPrice(int Idx) const;

    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    static const char* PrefKey(int Idx);
    const TableManager* tables() const;
    engine::RectTransform* moveRect() const;
    engine::Routine MoveProcess(bool chosen);

    std::string scratch_;
};

}  // namespace zuli
