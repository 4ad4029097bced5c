/*
 * Asks the player to confirm a purchase, or tells them the balance is too low, and sends the
 * confirmed one to the server. Show picks the face of the dialog and stores the product id, and
 * OnClick_Confirm sends that id. From then until the answer, the waiting flag blocks Show, Close
 * and a second confirm, so the dialog stays bound to the purchase it sent. No balance is changed
 * here; after a failure the shop state and the balances are asked for again.
 */
#include "game/meta/shop/UIShop_BuyMessageBox.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/meta/lobby/LobbyTutorialHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataTypes.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/online/account/AccountManager.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

namespace {

// After a purchase that got no good answer the server may still have booked it: take its
// word for the shop state and the balances again.
void Resync() {
    WebApiManager::Instance().Request_ShopInfo(
        [](const TavorneWebApi::ShopInfo_Response& info) {
            // The new state is stored before the event is raised, since the slots redraw from it.
            UIShopPage::SetShopInfo(info);
            UIShopPage::RefreshUI.Invoke();
        },
        [](const std::string&) {});
    // The balances are a separate request, so they can arrive before or after the shop state, or
    // without it.
    if (AccountManager::IsInstanceExists())
        AccountManager::Instance().LoadUserDataToServer(
            [] {
                if (UIShopPage::Instance) UIShopPage::Instance->TopValueRefresh();
            },
            [] {});
}

}  // namespace

void UIShop_BuyMessageBox::OnCloned(const engine::CloneMap& map) {
    _confirm = map.Map(_confirm);
    _text_value = map.Map(_text_value);
    _text_notEnough = map.Map(_text_notEnough);
    _BuyButton = map.Map(_BuyButton);
    _closeButton = map.Map(_closeButton);
    punchScale = map.Map(punchScale);
}

void UIShop_BuyMessageBox::Awake() {
    if (_BuyButton) _BuyButton->onClick.AddListener([this] { OnClick_Confirm(); });
    if (_closeButton) _closeButton->onClick.AddListener([this] { Close(); });
}

// The tween's completion callback uses this object, so it must not outlive it.
void UIShop_BuyMessageBox::OnDestroy() { pop_.Kill(); }

void UIShop_BuyMessageBox::Show(const shopRow& row) {
    if (waiting_) return;
    const bool coin = row.price_type == static_cast<int32_t>(DataTypes::PriceType::Coin);
    const bool diamond = row.price_type == static_cast<int32_t>(DataTypes::PriceType::Diamond);
    // The dialog handles coin and diamond prices only, and a row with another price type does not
    // open it.
    if (!coin && !diamond) return;
    // A costume is sold once; its sold-out mark covers the slot, and this holds the rest.
    if (row.type == static_cast<int32_t>(DataTypes::ShopType::Costume) && UIShopPage::ShopInfo.isBuyProductID(row.id))
        return;
    const AccountManager* account = AccountManager::IsInstanceExists() ? &AccountManager::Instance() : nullptr;
    // A missing account counts as a balance of 0, so a row with a price ends in the not-enough
    // message.
    const int64_t have = !account ? 0 : diamond ? account->Cash() : account->Coin();
    // Cleared before the balance test, so that the not-enough face never keeps the id of an
    // earlier offer; OnClick_Confirm ignores 0.
    _buyProductId = 0;
    // An exact balance is enough: 500 held buys a price of 500, while 499 does not.
    if (have < row.price) {
        ShowNotEnough(diamond ? "msg_not_enough_dia" : "msg_not_enough");
        return;
    }
    _buyProductId = row.id;
    if (_text_value)
        _text_value->SetText(SB::FormatStr(LocalString::Get(coin ? "text_shop_use_gold" : "text_shop_use_diamond"),
                                           SB::NumberStr(row.price)));
    if (_text_notEnough) _text_notEnough->gameObject().SetActive(false);
    if (_confirm) _confirm->SetActive(true);
    PopIn();
}

void UIShop_BuyMessageBox::ShowNotEnough(const char* key) {
    if (_text_notEnough) {
        _text_notEnough->SetText(LocalString::Get(key));
        _text_notEnough->gameObject().SetActive(true);
    }
    if (_confirm) _confirm->SetActive(false);
    PopIn();
}

void UIShop_BuyMessageBox::PopIn() {
    gameObject().SetActive(true);
    if (!punchScale) return;
    pop_.Kill();
    engine::Transform& t = punchScale->transform();
    // A punch stopped midway can leave the box at an odd scale, so it is put back to 1 before the
    // next one starts.
    t.SetLocalScale({1, 1, 1});
    pop_ = engine().tweens().PunchScale(t, {0.1f, 0.1f, 0}, 0.3f, 6, 0.5f).SetUpdate(true).SetLink(*punchScale)
               .OnComplete([this] {
                   // The tutorial is pointed at the buy button only once the punch has ended and
                   // the box has its final size, and only for the tutorial's own product.
                   if (_buyProductId != lobbytutorial::kShopProduct || !lobbytutorial::Shown() ||
                       !lobbytutorial::CostumeAhead() || !_BuyButton)
                       return;
                   lobbytutorial::Target(ClickObject::eClickObject::Btn_Shop_SubMarine_Buy, &_BuyButton->gameObject());
                   lobbytutorial::Reset();
               });
}

void UIShop_BuyMessageBox::Close() {
    // The dialog cannot be closed while a purchase is unanswered; the answer closes it.
    if (waiting_) return;
    pop_.Kill();
    gameObject().SetActive(false);
}

void UIShop_BuyMessageBox::OnClick_Confirm() {
    if (waiting_ || _buyProductId <= 0) return;
    // Checked before the dialog is locked, so that after this message it stays open and the player
    // can confirm again.
    if (AccountManager::IsInstanceExists() && !AccountManager::Instance().isNetworkConnection()) {
        UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_internet_connection"));
        return;
    }
    waiting_ = true;
    if (_BuyButton) _BuyButton->SetInteractable(false);
    // The flag has to be cleared before Close, which returns at once while it is set. The handlers
    // below hold their own copy of this function, as they run after this method has returned.
    const auto done = [this] {
        waiting_ = false;
        if (_BuyButton) _BuyButton->SetInteractable(true);
        Close();
    };
    WebApiManager::Instance().Request_BuyItem(
        TavorneWebApi::BuyItem_Request{_buyProductId},
        [done](const TavorneWebApi::BuyStore_Response&) { done(); },
        [done] {
            // The effects would otherwise start from this slot at the next answer.
            WebApiManager::Instance().hasCollectPoint = false;
            // The dialog is unlocked and closed before the failure is told, and the fresh state is
            // asked for last.
            done();
            UIPopupManager::Instance().ShowMsgBox(LocalString::Get("text_shop_buy_failed"));
            Resync();
        });
}

}  // namespace zuli
