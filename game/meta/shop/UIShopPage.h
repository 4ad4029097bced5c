#pragma once

#include <functional>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/wire/ResponseRecords.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace zuli {

class TableManager;
class UICoinCollect;
class UIShop_BuyMessageBox;
class UIShop_GetCostume;
class UIShop_WheelSpinner;

// The shop, a full-screen panel of the lobby: the costume tab, the money tab with the prize
// wheel slot, and the three overlays (buy dialog, acquisition panel, wheel). Every purchase
// and every wheel turn is the server's; the page only shows and forwards.
class UIShopPage : public engine::Component {
public:
    static inline UIShopPage* Instance = nullptr;
    static inline TavorneWebApi::ShopInfo_Response ShopInfo;
    // Every visible slot listens while it is active; raised after a purchase.
    static inline engine::UiEvent<> RefreshUI;

    // Keeps the state and sets the wheel's next time from its `at`; the lobby calls it before
    // showing the page.
    static void SetShopInfo(const TavorneWebApi::ShopInfo_Response& info);
    // Makes the page from its template, hidden, under `parent` (the interface root's popup
    // layer when none); the lobby holds the one it makes. Null when the template is missing.
    static UIShopPage* Create(engine::GameObject* parent = nullptr);
    // The tables the page reads (the session's).
    static const TableManager* Tables();

    void ShowCostumePage();
    // Shows the page on the money tab with the shop state it has.
    void ShowMoneyTab();
    // Asks the server for the shop state, then shows the page on the money tab.
    void ShowMoneyPage();
    void Show();
    void CloseShop();
    bool IsShown() const;
    // The back key while the page is shown: closes the topmost overlay, else the page. False
    // when the page is hidden, so the lobby handles the key itself.
    bool OnBack();
    // The page's own coin and diamond counters, from the user save.
    void TopValueRefresh();

    engine::Toggle* _toggle_costume = nullptr;
    engine::Toggle* _toggle_money = nullptr;
    engine::GameObject* _costumePage = nullptr;
    engine::GameObject* _moneyPage = nullptr;
    engine::GameObject* title_kor = nullptr;
    engine::GameObject* title_eng = nullptr;
    engine::GameObject* title_jp = nullptr;
    engine::Button* _close = nullptr;
    engine::Text* _coinValue = nullptr;
    engine::Text* _diamondValue = nullptr;
    UICoinCollect* _coinCollect = nullptr;
    UICoinCollect* _diamondCollect = nullptr;
    UIShop_GetCostume* _getCostume = nullptr;
    UIShop_BuyMessageBox* _buyMessageBox = nullptr;
    UIShop_WheelSpinner* _wheelSpinner = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ShowTab(bool costume);
    void ShowTitle();
    // The shop's parts of the server answers' handling: its popups, refresh and sound, and,
    // while the page is shown, the fly-ins to its own counters (the page covers the lobby's).
    void BindScreens();

    // The hooks the page stood in for while shown, given back when it goes.
    struct Covered {
        std::function<void()> topValueRefresh;
        std::function<void(engine::Transform*, int, std::function<void()>)> coin, diamond;
        bool held = false;
    };
    Covered covered_;
};

}  // namespace zuli
