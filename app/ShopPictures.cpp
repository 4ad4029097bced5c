/*
 * Makes sure a shop page exists, then fills and shows it from the answers to web requests. The
 * openers return true once the page exists and the first request is made, so true does not mean
 * that the shop is already on show.
 */
#include "app/ShopPictures.h"

#include "engine/core/GameObject.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/meta/shop/UIShop_WheelSpinner.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/web/WebApiManager.h"

namespace zuli::app {

namespace {

constexpr int kPictureProduct = 1000;  // the first suit, 300 coins
constexpr int kPictureCostume = 2;

// Asks for the shop state, then shows the page as the lobby's shop button does.
void ShowShop(bool wheel) {
    // The flag is captured by value because the answer may arrive after this function has
    // returned.
    WebApiManager::Instance().Request_ShopInfo(
        [wheel](const TavorneWebApi::ShopInfo_Response& info) {
            UIShopPage::SetShopInfo(info);
            // The page is looked up again here, since it may have gone between the request and its
            // answer.
            UIShopPage* page = UIShopPage::Instance;
            if (!page) return;
            if (!wheel) {
                page->ShowCostumePage();
                return;
            }
            page->ShowMoneyTab();
            if (page->_wheelSpinner) page->_wheelSpinner->Show();
        },
        [](const std::string&) {});
}

bool MakePage(std::string* error) {
    if (UIShopPage::Instance || UIShopPage::Create()) return true;
    if (error) *error = "the shop page template Prefab/UI/ShopPage did not load";
    return false;
}

}  // namespace

bool OpenShopPicture(AppSession&, std::string* error) {
    if (!MakePage(error)) return false;
    // A save that already holds the costume skips the purchase, so repeated pictures do not spend
    // coins again.
    if (UserSave::GetCostume(AccountManager::Instance().UserData, kPictureCostume)) {
        ShowShop(false);
        return true;
    }
    // Both outcomes lead to ShowShop, so a refused purchase still gives a picture, just without
    // the new costume.
    WebApiManager::Instance().Request_BuyItem(
        TavorneWebApi::BuyItem_Request{kPictureProduct}, [](const TavorneWebApi::BuyStore_Response&) { ShowShop(false); },
        [] { ShowShop(false); });
    return true;
}

bool OpenWheelPicture(AppSession&, std::string* error) {
    if (!MakePage(error)) return false;
    ShowShop(true);
    return true;
}

}  // namespace zuli::app
