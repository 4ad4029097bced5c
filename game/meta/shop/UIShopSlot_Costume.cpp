/*
 * Draws one costume offer from three sources: the shop row handed over by SetData, the costume row
 * its first reward names, and the account's state of what is owned. SetData must come first, since
 * Refresh and the buy click do nothing without a row. A click only opens the shared buy dialog,
 * and the sold-out mark follows at the next Refresh. The slot does not join the refresh event, so
 * its owner has to call Refresh.
 */
#include "game/meta/shop/UIShopSlot_Costume.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataTypes.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/lobby/LobbyTutorialHooks.h"
#include "game/meta/shop/ShopSlotCommon.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/config/RemoteConfig_DisableUI.h"

namespace zuli {

namespace {

// True when the user save already holds the suit; with no account manager yet, nothing counts as
// owned.
bool Owned(const costumeRow& costume) {
    return AccountManager::IsInstanceExists() && UserSave::GetCostume(AccountManager::Instance().UserData, costume.costume_id);
}

}  // namespace

void UIShopSlot_Costume::OnCloned(const engine::CloneMap& map) {
    _iconImage = map.Map(_iconImage);
    _bgNormal = map.Map(_bgNormal);
    _bgRare = map.Map(_bgRare);
    _bgEpic = map.Map(_bgEpic);
    _titleText = map.Map(_titleText);
    _descText = map.Map(_descText);
    _coinButton = map.Map(_coinButton);
    _coinPrice = map.Map(_coinPrice);
    _diamondButton = map.Map(_diamondButton);
    _diamondPrice = map.Map(_diamondPrice);
    _soldout = map.Map(_soldout);
    _disableUI = map.Map(_disableUI);
}

void UIShopSlot_Costume::Awake() {
    // Both buttons share one handler, because the currency comes from the row's price type and not
    // from the button pressed.
    for (engine::Button* b : {_coinButton, _diamondButton})
        if (b) b->onClick.AddListener([this] { OnClick_BuyItem(); });
}

void UIShopSlot_Costume::SetData(const shopRow* row) {
    _data = row;
    // Only the slot that carries the tutorial's product offers its coin button as the tutorial's
    // target.
    if (row && row->id == lobbytutorial::kShopProduct && _coinButton)
        lobbytutorial::Target(ClickObject::eClickObject::Btn_Shop_SubMarine, &_coinButton->gameObject());
    Refresh();
}

void UIShopSlot_Costume::OnClick_BuyItem() {
    // The collect effects need a place to start: the picture, or the slot itself when the template
    // has none.
    if (_data) OpenBuyDialog(*_data, _iconImage ? &_iconImage->transform() : &transform());
}

void UIShopSlot_Costume::Refresh() {
    if (!_data || _data->type != static_cast<int32_t>(DataTypes::ShopType::Costume)) return;
    if (_disableUI) {
        const std::string key = "ShopCostume" + std::to_string(_data->id);
        // The slot woke before it had its row: the hide list is read again with the key.
        const bool changed = _disableUI->Key != key;
        // The key is made per product, so a row with id 12 gives "ShopCostume12".
        _disableUI->Key = key;
        if (changed && _disableUI->isActiveAndEnabled()) _disableUI->OnEnable();
    }
    const rewardRow* reward = FirstReward(*_data);
    // A row whose first reward is missing or is not a costume leaves the slot's earlier contents
    // as they are.
    if (!reward || reward->type != static_cast<int32_t>(DataTypes::RewardType::Costume)) return;
    const TableManager* tables = UIShopPage::Tables();
    const costumeRow* costume = tables ? tables->costumelist.GetRow(reward->reward_id) : nullptr;
    if (!costume) return;
    // A suit owned another way (a reward) is not for sale either: the server would refuse it.
    const bool soldout = UIShopPage::ShopInfo.isBuyProductID(_data->id) || Owned(*costume);
    if (_soldout) _soldout->SetActive(soldout);
    if (_titleText) _titleText->SetText(LocalString::Get(costume->name_string));
    if (_iconImage) _iconImage->SetSpritePath(CostumeIconPath(*costume));
    const int grade = costume->grade;
    // The three tests cover every grade without overlap, so one background is on at a time: 1 or
    // less is normal, 2 is rare, 3 or more is epic.
    if (_bgNormal) _bgNormal->SetActive(grade <= 1);
    if (_bgRare) _bgRare->SetActive(grade == 2);
    if (_bgEpic) _bgEpic->SetActive(grade >= 3);
    std::string desc;
    const std::pair<int32_t, const std::string*> skills[] = {{costume->skill_id_01, &costume->skill_desc_01},
                                                              {costume->skill_id_02, &costume->skill_desc_02},
                                                              {costume->skill_id_03, &costume->skill_desc_03},
                                                              {costume->skill_id_04, &costume->skill_desc_04}};
    for (const auto& [id, key] : skills) {
        // Ids of zero or below mark unused skill places. The line break is added only before a
        // later skill, so ids 7, 0, 9 give two lines with no blank one between them.
        if (id <= 0) continue;
        if (!desc.empty()) desc += "\n";
        desc += LocalString::Get(*key);
    }
    if (_descText) _descText->SetText(desc);
    const bool diamond = _data->price_type == static_cast<int32_t>(DataTypes::PriceType::Diamond);
    const bool coin = _data->price_type == static_cast<int32_t>(DataTypes::PriceType::Coin);
    // A sold-out mark stands where the price was.
    if (_diamondButton) _diamondButton->gameObject().SetActive(diamond && !soldout);
    if (_coinButton) _coinButton->gameObject().SetActive(coin && !soldout);
    // The price goes into both labels, since the label under the hidden button is not seen.
    const std::string price = SB::NumberStr(_data->price);
    if (_coinPrice) _coinPrice->SetText(price);
    if (_diamondPrice) _diamondPrice->SetText(price);
}

}  // namespace zuli
