#pragma once

#include "engine/core/Component.h"
#include "game/meta/shop/ShopSlotCommon.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zuli {

struct shopRow;

// A coin bundle of the money tab, sold for diamonds; the template names its `shop` row.
class UIShopSlot_Money : public engine::Component {
public:
    void Refresh();
    void OnClick_BuyItem();
    const shopRow* data() const { return _data; }

    int Product_id_android = 0;
    engine::Text* _count = nullptr;
    engine::Button* _diamondButton = nullptr;
    engine::Text* _diamondCount = nullptr;
    engine::Image* _iconImage = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    const shopRow* _data = nullptr;
    ShopRefreshListener refresh_;
};

}  // namespace zuli
