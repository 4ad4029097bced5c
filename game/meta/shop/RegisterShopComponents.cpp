/*
 * Describes the shop's components to the registry so that templates can place them and fill in
 * their members. Object entries link to a game object, Reference entries to a component of the
 * given type, Field entries carry plain values, and Enum takes its value through a table of names.
 * The keys are what template data refers to, so changing one breaks existing templates even though
 * the code still compiles.
 */
#include "game/meta/shop/RegisterShopComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/meta/shop/UIShopPage_Costume.h"
#include "game/meta/shop/UIShopSlot_Costume.h"
#include "game/meta/shop/UIShopSlot_Money.h"
#include "game/meta/shop/UIShopSlot_RewardAD.h"
#include "game/meta/shop/UIShop_BuyMessageBox.h"
#include "game/meta/shop/UIShop_GetCostume.h"
#include "game/meta/shop/UIShop_WheelSpinner.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/online/config/RemoteConfig_DisableUI.h"
#include "game/run/UICoinCollect.h"

namespace zuli {

// Each Register call opens a separate entry and the chained calls add to that entry only. A new
// template-set member needs a line here, or it keeps its default.
void RegisterShopComponents(engine::ComponentRegistry& r) {
    using engine::Button;
    using engine::Text;
    // Covers both tabs, the three language titles, the counters and the overlays. The shop data,
    // the instance pointer and the covered screen hooks have no key, since the page sets them at
    // run time. The coin collectors are referenced by type but not registered in this function.
    r.Register<UIShopPage>("UIShopPage")
        .Reference<engine::Toggle>("_toggle_costume", &UIShopPage::_toggle_costume)
        .Reference<engine::Toggle>("_toggle_money", &UIShopPage::_toggle_money)
        .Object("_costumePage", &UIShopPage::_costumePage)
        .Object("_moneyPage", &UIShopPage::_moneyPage)
        .Object("title_kor", &UIShopPage::title_kor)
        .Object("title_eng", &UIShopPage::title_eng)
        .Object("title_jp", &UIShopPage::title_jp)
        .Reference<Button>("_close", &UIShopPage::_close)
        .Reference<Text>("_coinValue", &UIShopPage::_coinValue)
        .Reference<Text>("_diamondValue", &UIShopPage::_diamondValue)
        .Reference<UICoinCollect>("_coinCollect", &UIShopPage::_coinCollect)
        .Reference<UICoinCollect>("_diamondCollect", &UIShopPage::_diamondCollect)
        .Reference<UIShop_GetCostume>("_getCostume", &UIShopPage::_getCostume)
        .Reference<UIShop_BuyMessageBox>("_buyMessageBox", &UIShopPage::_buyMessageBox)
        .Reference<UIShop_WheelSpinner>("_wheelSpinner", &UIShopPage::_wheelSpinner);
    // The slot path is a plain value, so a template can choose which slot the page uses without a
    // code change.
    r.Register<UIShopPage_Costume>("UIShopPage_Costume")
        .Reference<engine::ScrollRect>("CostumeScroll", &UIShopPage_Costume::CostumeScroll)
        .Object("CostumeScrollContent", &UIShopPage_Costume::CostumeScrollContent)
        .Field("_slotPath", &UIShopPage_Costume::_slotPath);
    // The three backgrounds, the two buttons and the sold-out mark are separate links, so the
    // slot's own code has to switch between them. RemoteConfig_DisableUI is only referenced here
    // and needs its registration elsewhere.
    r.Register<UIShopSlot_Costume>("UIShopSlot_Costume")
        .Reference<engine::Image>("_iconImage", &UIShopSlot_Costume::_iconImage)
        .Object("_bgNormal", &UIShopSlot_Costume::_bgNormal)
        .Object("_bgRare", &UIShopSlot_Costume::_bgRare)
        .Object("_bgEpic", &UIShopSlot_Costume::_bgEpic)
        .Reference<Text>("_titleText", &UIShopSlot_Costume::_titleText)
        .Reference<Text>("_descText", &UIShopSlot_Costume::_descText)
        .Reference<Button>("_coinButton", &UIShopSlot_Costume::_coinButton)
        .Reference<Text>("_coinPrice", &UIShopSlot_Costume::_coinPrice)
        .Reference<Button>("_diamondButton", &UIShopSlot_Costume::_diamondButton)
        .Reference<Text>("_diamondPrice", &UIShopSlot_Costume::_diamondPrice)
        .Object("_soldout", &UIShopSlot_Costume::_soldout)
        .Reference<RemoteConfig_DisableUI>("_disableUI", &UIShopSlot_Costume::_disableUI);
    // The product id is template data, which lets several slots share this one class and differ
    // only in their values.
    r.Register<UIShopSlot_Money>("UIShopSlot_Money")
        .Field("Product_id_android", &UIShopSlot_Money::Product_id_android)
        .Reference<Text>("_count", &UIShopSlot_Money::_count)
        .Reference<Button>("_diamondButton", &UIShopSlot_Money::_diamondButton)
        .Reference<Text>("_diamondCount", &UIShopSlot_Money::_diamondCount)
        .Reference<engine::Image>("_iconImage", &UIShopSlot_Money::_iconImage);
    // The ad button is a component with its own class, linked here but not registered here. The
    // gacha count is a plain value from the template.
    r.Register<UIShopSlot_RewardAD>("UIShopSlot_RewardAD")
        .Reference<Text>("_count", &UIShopSlot_RewardAD::_count)
        .Reference<Text>("_timer", &UIShopSlot_RewardAD::_timer)
        .Reference<UIButton_RewarderAD>("_rewarderAD", &UIShopSlot_RewardAD::_rewarderAD)
        .Object("_disable", &UIShopSlot_RewardAD::_disable)
        .Field("_gachaCount", &UIShopSlot_RewardAD::_gachaCount);
    // The punchScale entry is a link to a game object, not a number, despite how the name reads.
    r.Register<UIShop_BuyMessageBox>("UIShop_BuyMessageBox")
        .Object("_confirm", &UIShop_BuyMessageBox::_confirm)
        .Reference<Text>("_text_value", &UIShop_BuyMessageBox::_text_value)
        .Reference<Text>("_text_notEnough", &UIShop_BuyMessageBox::_text_notEnough)
        .Reference<Button>("_BuyButton", &UIShop_BuyMessageBox::_BuyButton)
        .Reference<Button>("_closeButton", &UIShop_BuyMessageBox::_closeButton)
        .Object("punchScale", &UIShop_BuyMessageBox::punchScale);
    // The costume's name, number and picture are not template values: only the texts and the image
    // that display them are linked.
    r.Register<UIShop_GetCostume>("UIShop_GetCostume")
        .Object("_normal", &UIShop_GetCostume::_normal)
        .Object("_rare", &UIShop_GetCostume::_rare)
        .Object("_epic", &UIShop_GetCostume::_epic)
        .Object("_treasure", &UIShop_GetCostume::_treasure)
        .Reference<Text>("_no", &UIShop_GetCostume::_no)
        .Reference<Text>("_name", &UIShop_GetCostume::_name)
        .Reference<engine::Image>("_iconImage", &UIShop_GetCostume::_iconImage)
        .Reference<Button>("_confirmButton", &UIShop_GetCostume::_confirmButton);
    // The duration, spin count and easing can be tuned in the template. The easing is looked up in
    // kEaseNames, so its template value has to be one of the names in that table. No key here
    // links the wheel to its pies.
    r.Register<UIShop_WheelSpinner>("UIShop_WheelSpinner")
        .Object("_wheelObject", &UIShop_WheelSpinner::_wheelObject)
        .Reference<Button>("_close", &UIShop_WheelSpinner::_close)
        .Field("Duration", &UIShop_WheelSpinner::Duration)
        .Field("spinCount", &UIShop_WheelSpinner::spinCount)
        .Enum("EaseType", engine::kEaseNames, &UIShop_WheelSpinner::EaseType);
    // Registered as a component in its own right, so each pie carries its own light, prize
    // pictures and value text.
    r.Register<UIShop_WheelSpinner_Pie>("UIShop_WheelSpinner_Pie")
        .Object("LightOn", &UIShop_WheelSpinner_Pie::LightOn)
        .Object("Coin", &UIShop_WheelSpinner_Pie::Coin)
        .Object("Diamond", &UIShop_WheelSpinner_Pie::Diamond)
        .Reference<Text>("ValueText", &UIShop_WheelSpinner_Pie::ValueText);
}

}  // namespace zuli
