/*
 * Holds small helpers for the shop's slots: finding a row's first reward, building a costume's
 * picture path, listening for page refreshes and opening the buy dialog.
 */
#include "game/meta/shop/ShopSlotCommon.h"

#include "game/data/TableManager.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/meta/shop/UIShop_BuyMessageBox.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

const rewardRow* FirstReward(const shopRow& row) {
    const TableManager* tables = UIShopPage::Tables();
    // No tables and an empty reward group both give null, so callers must check the result.
    if (!tables) return nullptr;
    const std::vector<const rewardRow*> rewards = tables->GetRewards(row.reward);
    return rewards.empty() ? nullptr : rewards.front();
}

std::string CostumeIconPath(const costumeRow& costume) { return "Art/Actors/Player/" + costume.skin_res + "_swim_0.svg"; }

void ShopRefreshListener::Join(std::function<void()> refresh) {
    // Dropping the earlier listener first means that joining twice still gives one refresh per
    // event.
    Leave();
    id_ = UIShopPage::RefreshUI.AddListener(std::move(refresh));
}

void ShopRefreshListener::Leave() {
    if (id_ >= 0) UIShopPage::RefreshUI.RemoveListener(id_);
    id_ = -1;
}

void OpenBuyDialog(const shopRow& row, engine::Transform* icon) {
    // Set before the dialog opens, so the collect point is in place by the time a purchase can be
    // made.
    WebApiManager::Instance().SetCollectPoint(icon, icon, icon);
    UIShopPage* page = UIShopPage::Instance;
    if (page && page->_buyMessageBox) page->_buyMessageBox->Show(row);
}

}  // namespace zuli
