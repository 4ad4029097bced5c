#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/meta/shop/ShopSlotCommon.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace zuli {

class UIShopSlot_Costume;

// The costume tab: one slot per costume row of the shop table, in table order, made once.
class UIShopPage_Costume : public engine::Component {
public:
    void RefreshAll();
    const std::vector<UIShopSlot_Costume*>& slots() const { return _lstSlots; }

    engine::ScrollRect* CostumeScroll = nullptr;
    engine::GameObject* CostumeScrollContent = nullptr;
    std::string _slotPath = "Prefab/UI/ShopPage/Slot/UIShopSlot_Costume";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<UIShopSlot_Costume*> _lstSlots;
    ShopRefreshListener refresh_;
};

}  // namespace zuli
