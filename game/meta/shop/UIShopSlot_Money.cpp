/*
 * Shows one shop row as a bundle with its reward count and diamond price, and opens the buy dialog
 * for it. Unlike a costume slot it looks its row up by the product id set on it, and joins the
 * refresh event by itself while enabled.
 */
#include "game/meta/shop/UIShopSlot_Money.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataTypes.h"
#include "game/data/TableManager.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/shop/ShopSlotCommon.h"
#include "game/meta/shop/UIShopPage.h"

namespace zuli {

void UIShopSlot_Money::OnCloned(const engine::CloneMap& map) {
    _count = map.Map(_count);
    _diamondButton = map.Map(_diamondButton);
    _diamondCount = map.Map(_diamondCount);
    _iconImage = map.Map(_iconImage);
}

void UIShopSlot_Money::Awake() {
    if (_diamondButton) _diamondButton->onClick.AddListener([this] { OnClick_BuyItem(); });
}

void UIShopSlot_Money::OnEnable() {
    refresh_.Join([this] { Refresh(); });
    Refresh();
}

void UIShopSlot_Money::OnDisable() {
    refresh_.Leave();
}

void UIShopSlot_Money::OnClick_BuyItem() {
    if (_data) OpenBuyDialog(*_data, _iconImage ? &_iconImage->transform() : &transform());
}

void UIShopSlot_Money::Refresh() {
    const TableManager* tables = UIShopPage::Tables();
    // The row is looked up again at each refresh. An id with no row leaves the pointer null, which
    // also makes the buy click do nothing.
    _data = tables ? tables->shopList.GetRow(Product_id_android) : nullptr;
    if (!_data) return;
    const rewardRow* reward = FirstReward(*_data);
    // A row without a reward shows a count of zero.
    if (_count) _count->SetText(SB::Str("x", SB::NumberStr(reward ? reward->count : 0)));
    if (_diamondCount) _diamondCount->SetText(SB::NumberStr(_data->price));
    if (_diamondButton)
        _diamondButton->gameObject().SetActive(_data->price_type == static_cast<int32_t>(DataTypes::PriceType::Diamond));
}

}  // namespace zuli
