#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/AppSession.h"
#include "app/OnlineSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/online/account/AccountManager.h"
#include "game/online/web/WebApiManager.h"
#include "tests/app/ArrivalCalendar.h"
#include "tests/app/SessionSteps.h"

namespace zuli::app::shoptest {

// A signed-in session in the lobby against the game server in this process, with the shop
// page made and shown as the lobby's shop button does; input goes the player's way.
class ShopSession : public ::testing::Test {
protected:
    void SetUp() override {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        options.userData = std::string(build ? build : ".") + "/test-home/shop/" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(options.userData);
        std::filesystem::create_directories(options.userData);
        options.headless = true;
        options.startScreens = false;  // straight to the lobby, signed in
    }

    void Open() {
        session = std::make_unique<AppSession>(options, Backend::Headless);
        std::string error;
        ASSERT_TRUE(session->Open(options, &error)) << error;
        ASSERT_TRUE(Until([] { return ScreenManager::Instance().currentState() == ScreenState::Lobby &&
                                      !ScreenManager::Instance().isSwitching() &&
                                      !AccountManager::Instance().UserData.uid.empty(); },
                          60 * 20))
            << "the lobby with the save";
        ASSERT_TRUE(CloseArrivalCalendar(*session)) << "the calendar claims the day";
        page = UIShopPage::Create();
        ASSERT_NE(page, nullptr);
    }
    // The lobby's shop button: the shop state, then the page on a tab.
    void ShowShop(bool costumes = true) {
        bool got = false;
        WebApiManager::Instance().Request_ShopInfo(
            [&](const TavorneWebApi::ShopInfo_Response& info) {
                UIShopPage::SetShopInfo(info);
                if (costumes) page->ShowCostumePage();
                else page->ShowMoneyTab();
                got = true;
            },
            [](const std::string&) {});
        ASSERT_TRUE(Until([&] { return got; }, 120)) << "the shop state";
        Frames(2);
    }

    void Frames(int n) { steps::Frames(*session, n); }
    bool Until(const std::function<bool()>& done, int limit) { return steps::Until(*session, done, limit); }
    // A tap at the centre of the object, as a finger or the mouse gives it.
    void Tap(const engine::GameObject& object) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << object.name();
        const engine::RectF r = rect->worldRect();
        const int x = static_cast<int>(std::lround(r.x + r.w / 2));
        const int y = static_cast<int>(std::lround(720 - (r.y + r.h / 2)));
        session->Frame(GameLoop::kFixedFrameTime, [&](engine::InputSystem& input) { engine::SyntheticInput(input).Click(x, y); });
        Frames(1);
    }
    // A finger dragged sideways by dx over a few frames, from the object's centre.
    void Drag(const engine::GameObject& object, int dx) {
        const engine::RectF r = object.GetComponent<engine::RectTransform>()->worldRect();
        const int x = static_cast<int>(r.x + r.w / 2), y = static_cast<int>(720 - (r.y + r.h / 2));
        session->Frame(GameLoop::kFixedFrameTime, [&](engine::InputSystem& in) { engine::SyntheticInput(in).MouseDown(x, y); });
        for (int i = 1; i <= 6; ++i)
            session->Frame(GameLoop::kFixedFrameTime,
                           [&](engine::InputSystem& in) { engine::SyntheticInput(in).MouseMove(x + dx * i / 6, y); });
        session->Frame(GameLoop::kFixedFrameTime, [&](engine::InputSystem& in) { engine::SyntheticInput(in).MouseUp(x + dx, y); });
        Frames(60);  // the list glides to rest
    }
    void Tap(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        Tap(c->gameObject());
    }

    // A purchase straight through the server, not through the page (another device's, or
    // diamonds from the store's stand-in).
    void BuyDirect(int product) {
        bool done = false;
        WebApiManager::Instance().Request_BuyItem(
            TavorneWebApi::BuyItem_Request{product}, [&](const TavorneWebApi::BuyStore_Response&) { done = true; }, [] {});
        ASSERT_TRUE(Until([&] { return done; }, 120)) << "bought " << product;
    }
    // The server's save, loaded anew (past the request layer's window for a repeated path).
    TavorneWebApi::UserData_Response ServerSave() {
        Frames(70);
        TavorneWebApi::UserData_Response save;
        bool got = false;
        WebApiManager::Instance().UserData_Load(
            [&](const TavorneWebApi::UserData_Response& r) {
                save = r;
                got = true;
            },
            {});
        EXPECT_TRUE(Until([&] { return got; }, 120)) << "the server's save";
        return save;
    }
    // The message box's text, or empty when none is shown.
    std::string MessageShown() {
        UIPopupManager& popups = UIPopupManager::Instance();
        if (!popups.IsShow(PopupType::MsgBox)) return "";
        auto* box = popups.GetPopup<UIMsgBox>(PopupType::MsgBox);
        return box && box->labelContents ? box->labelContents->text() : "";
    }
    static bool Owns(const TavorneWebApi::UserData_Response& save, int costume) {
        for (const auto& item : save.item_data)
            if (item.item_id == costume) return true;
        return false;
    }
    static AccountManager& Account() { return AccountManager::Instance(); }

    AppOptions options;
    std::unique_ptr<AppSession> session;
    UIShopPage* page = nullptr;
};

}  // namespace zuli::app::shoptest
