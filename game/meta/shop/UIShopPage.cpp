/*
 * Runs the shop page and connects it to the web layer. Create or Awake publishes the page through
 * Instance, and enabling it installs the callbacks by which web answers show a won costume,
 * refresh slots and fly coins to the counters. The page borrows three of those callbacks from
 * whoever held them and returns them when it is disabled. Show and the tab methods open the page,
 * CloseShop hides it without destroying it, and OnBack closes what is open one layer at a time.
 */
#include "game/meta/shop/UIShopPage.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/meta/lobby/LobbyTutorialHooks.h"
#include "game/meta/shop/UIShopSlot_RewardAD.h"
#include "game/meta/shop/UIShop_BuyMessageBox.h"
#include "game/meta/shop/UIShop_GetCostume.h"
#include "game/meta/shop/UIShop_WheelSpinner.h"
#include "game/online/account/AccountManager.h"
#include "game/online/web/WebApiManager.h"
#include "game/run/RunWiring.h"
#include "game/run/UICoinCollect.h"

namespace zuli {

using TavorneWebApi::ShopInfo_Response;

void UIShopPage::SetShopInfo(const ShopInfo_Response& info) {
    ShopInfo = info;
    const double now = Instance ? Instance->engine().time().unscaledTime() : 0;
    // The server's value is treated as a wait from now, not as a point in time: with the clock at
    // 100 and a value of 30, NextTime becomes 130.
    UIShopSlot_RewardAD::NextTime = now + static_cast<double>(info.ad_data.at);
}

// Returns null if the prefab or its page component is missing. Without a parent the page goes
// under the popup root, if there is one. It is handed back hidden, so the caller has to open it
// with one of the Show methods.
UIShopPage* UIShopPage::Create(engine::GameObject* parent) {
    engine::GameObject* object = InstanceManager::Instance().GetFromResources("Prefab/UI/ShopPage");
    UIShopPage* page = object ? object->GetComponent<UIShopPage>() : nullptr;
    if (!page) return nullptr;
    if (parent) object->transform().SetParent(&parent->transform(), false);
    else if (UIMainRoot* root = UIMainRoot::Instance()) root->SetChild(UIRootType::Popup, *object);
    object->SetActive(false);
    Instance = page;
    return page;
}

const TableManager* UIShopPage::Tables() { return CurrentRunSetup().tables; }

// Replaces the references to the template's objects with those of the copy. A new reference field
// must be added here too, or the copy would go on driving the template's object.
void UIShopPage::OnCloned(const engine::CloneMap& map) {
    _toggle_costume = map.Map(_toggle_costume);
    _toggle_money = map.Map(_toggle_money);
    _costumePage = map.Map(_costumePage);
    _moneyPage = map.Map(_moneyPage);
    title_kor = map.Map(title_kor);
    title_eng = map.Map(title_eng);
    title_jp = map.Map(title_jp);
    _close = map.Map(_close);
    _coinValue = map.Map(_coinValue);
    _diamondValue = map.Map(_diamondValue);
    _coinCollect = map.Map(_coinCollect);
    _diamondCollect = map.Map(_diamondCollect);
    _getCostume = map.Map(_getCostume);
    _buyMessageBox = map.Map(_buyMessageBox);
    _wheelSpinner = map.Map(_wheelSpinner);
}

void UIShopPage::Awake() {
    Instance = this;
    if (_close) _close->onClick.AddListener([this] { CloseShop(); });
    if (_toggle_costume)
        _toggle_costume->onValueChanged.AddListener([this](bool on) {
            // Only the toggle being switched on acts. The one going off reports a change as well,
            // and reacting to it would ask for a tab a second time.
            if (on) ShowTab(true);
        });
    if (_toggle_money)
        _toggle_money->onValueChanged.AddListener([this](bool on) {
            if (on) ShowTab(false);
        });
    using C = ClickObject::eClickObject;
    if (_toggle_costume)
        lobbytutorial::Target(C::Btn_Shop_SubMarineMenu, &_toggle_costume->gameObject(), ClickObject::eClickComponent::Toggle);
    if (_close) lobbytutorial::Target(C::Btn_Shop_Exit, &_close->gameObject());
}

void UIShopPage::OnDestroy() {
    // Cleared only if it still points to this page, so destroying an old page can't wipe out a
    // newer one.
    if (Instance == this) Instance = nullptr;
}

void UIShopPage::OnEnable() {
    BindScreens();
    ShowTitle();
    TopValueRefresh();
}

void UIShopPage::BindScreens() {
    WebApiScreens& screens = WebApiManager::Instance().screens();
    // These callbacks stay installed after the page is disabled, so they look up Instance on every
    // call instead of holding on to one page.
    screens.ShowGetCostume = [](int costumeId) {
        if (Instance && Instance->_getCostume) Instance->_getCostume->Show(costumeId);
    };
    screens.ShopRefreshUI = [] { RefreshUI.Invoke(); };
    screens.ShopInfo = []() -> ShopInfo_Response* { return &ShopInfo; };
    // Sound and delay are filled in only when nobody has supplied them, which keeps an earlier
    // provider in place.
    if (!screens.PlaySound)
        screens.PlaySound = [](const std::string& key) {
            if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play(key);
        };
    if (!screens.Delay) {
        engine::Engine* e = &engine();
        screens.Delay = [e](float seconds, std::function<void()> f) { e->tweens().DelayedCall(seconds, std::move(f)); };
    }
    // While the page is shown the coins and diamonds fly to its own counters, which cover the
    // lobby's; the lobby's counters are refreshed with the page's.
    const auto flyTo = [](UICoinCollect* UIShopPage::*collect) {
        return [collect](engine::Transform* from, int icons, std::function<void()> done) {
            UICoinCollect* c = Instance ? Instance->*collect : nullptr;
            // If the counter can't animate, done is called at once, so whatever waits for the
            // coins to land still goes on.
            if (!c || !c->isActiveAndEnabled()) {
                if (done) done();
                return;
            }
            const auto* rect = from ? from->gameObject().GetComponent<engine::RectTransform>() : nullptr;
            // At least one icon flies and at most maxCoins: a request for 0 is raised to 1, and
            // one above the limit is cut down to it.
            c->AddCoins(c->CentreOf(rect), std::clamp(icons, 1, c->maxCoins), std::move(done));
        };
    };
    // Saved only on the first binding. A second save while the page is shown would store the
    // page's own callbacks as the covered ones, and OnDisable would then put those back instead of
    // the lobby's.
    if (!covered_.held) covered_ = {screens.TopValueRefresh, screens.ColliectCoin, screens.ColliectDiamond, true};
    screens.ColliectCoin = flyTo(&UIShopPage::_coinCollect);
    screens.ColliectDiamond = flyTo(&UIShopPage::_diamondCollect);
    // Takes its own copy of the covered callback, so it stays valid when OnDisable moves the saved
    // one out.
    screens.TopValueRefresh = [under = covered_.topValueRefresh] {
        if (Instance) Instance->TopValueRefresh();
        if (under) under();
    };
}

void UIShopPage::OnDisable() {
    if (!covered_.held) return;
    WebApiScreens& screens = WebApiManager::Instance().screens();
    screens.TopValueRefresh = std::move(covered_.topValueRefresh);
    screens.ColliectCoin = std::move(covered_.coin);
    screens.ColliectDiamond = std::move(covered_.diamond);
    // Clears the held mark, so the next enabling saves whatever callbacks are installed by then.
    covered_ = {};
}

void UIShopPage::TopValueRefresh() {
    if (!AccountManager::IsInstanceExists()) return;
    const AccountManager& account = AccountManager::Instance();
    if (_coinValue) _coinValue->SetText(SB::NumberStr(account.Coin()));
    if (_diamondValue) _diamondValue->SetText(SB::NumberStr(account.Cash()));
}

void UIShopPage::ShowTitle() {
    engine::GameObject* chosen = LocalString::lang == Language::ko   ? title_kor
                                 : LocalString::lang == Language::jp ? title_jp
                                                                     : title_eng;
    // A missing Korean or Japanese title falls back to the English one. If that is missing too,
    // every title present is hidden.
    if (!chosen) chosen = title_eng;
    for (engine::GameObject* t : {title_kor, title_eng, title_jp})
        if (t) t->SetActive(t == chosen);
}

void UIShopPage::ShowTab(bool costume) {
    if (_costumePage) _costumePage->SetActive(costume);
    if (_moneyPage) _moneyPage->SetActive(!costume);
    // Set without notifying, because the toggles' own listeners call this method and would
    // otherwise run it again.
    if (_toggle_costume) _toggle_costume->SetIsOnWithoutNotify(costume);
    if (_toggle_money) _toggle_money->SetIsOnWithoutNotify(!costume);
}

void UIShopPage::Show() {
    gameObject().SetActive(true);
    // Repeated here although OnEnable does the same, so that calling Show on a page that is
    // already open still picks up a new language or balance.
    ShowTitle();
    TopValueRefresh();
}

void UIShopPage::ShowCostumePage() {
    Show();
    ShowTab(true);
}

void UIShopPage::ShowMoneyTab() {
    Show();
    ShowTab(false);
}

void UIShopPage::ShowMoneyPage() {
    WebApiManager::Instance().Request_ShopInfo(
        [](const ShopInfo_Response& info) {
            // The fresh data is stored before the tab opens, so what the tab shows can draw on it.
            // If the request fails, the page is not opened.
            SetShopInfo(info);
            if (Instance) Instance->ShowMoneyTab();
        },
        [](const std::string&) {});
}

void UIShopPage::CloseShop() {
    // The overlays are closed along with the page, so none of them is still open when the shop is
    // shown again.
    if (_buyMessageBox) _buyMessageBox->Close();
    if (_getCostume) _getCostume->Close();
    if (_wheelSpinner) _wheelSpinner->Close();
    gameObject().SetActive(false);
}

bool UIShopPage::OnBack() {
    if (!IsShown()) return false;
    const auto open = [](const engine::Component* c) { return c && c->gameObject().activeSelf(); };
    // A purchase on its way or a turning wheel waits for its answer; the key does nothing then.
    if (open(_getCostume)) _getCostume->Close();
    else if (open(_buyMessageBox)) _buyMessageBox->Close();
    else if (open(_wheelSpinner)) {
        if (!_wheelSpinner->spinning()) _wheelSpinner->Close();
    } else CloseShop();
    // True tells the caller that the key was used up, even when a turning wheel made it do
    // nothing. Only a page that isn't shown gives false.
    return true;
}

bool UIShopPage::IsShown() const { return gameObject().activeInHierarchy(); }

}  // namespace zuli
