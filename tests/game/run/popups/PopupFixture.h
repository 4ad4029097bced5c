/*
 * Sets up what a run's popup needs before it can be opened from its template: registered
 * components, a small define table, a fake player and the user's coins. The constructor wires
 * these into the shared BattleManager, and popups are opened and queried through the shared
 * UIPopupManager. The advertisement setting and the run setup are global as well, so the
 * destructor puts both back.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalStringComponents.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/online/RegisterOnlineComponents.h"
#include "game/online/ads/MobileAds.h"
#include "game/run/BattleManager.h"
#include "game/run/RegisterRunComponents.h"
#include "game/run/RunWiring.h"
#include "tests/game/frame/ScreenFixture.h"
#include "tests/game/run/RunFixture.h"

namespace zuli::popuptest {

// The run's popups from their templates, over a run controller on a small define table:
// a continue costs 500 coins for 20 s, an advertisement gives 15 s, the offer lasts 10 s.
class PopupFixture : public screentest::ScreenFixture {
protected:
    PopupFixture() {
        RegisterLocalStringComponents(registry);
        RegisterRunComponents(registry);
        RegisterOnlineComponents(registry);
        const TableResult r = tables.definelist.SetRow("10,1\n11,500\n12,10\n13,20\n14,15\n");
        EXPECT_TRUE(r.IsOk()) << r.Error();
        battle = &BattleManager::Instance();
        battle->SetTables(&tables);
        battle->SetPlayer(&player);
        MobileAds::SetRemoveAD(false);
        SetUser(0, 0);
    }
    ~PopupFixture() override {
        MobileAds::SetRemoveAD(false);
        SetRunSetup({});
    }

    // Builds the whole setup anew, so a test may change coins and high score midway. The analytics
    // hook captures this fixture and must not stay in place after it.
    void SetUser(int64_t coins, int32_t highScore) {
        RunSetup setup;
        setup.tables = &tables;
        setup.user.coin = coins;
        setup.user.highScore = highScore;
        setup.analytics = [this](std::string_view event, std::span<const AnalyticsParameter>) {
            events.emplace_back(event);
        };
        SetRunSetup(std::move(setup));
    }

    template <class T>
    T* Open(PopupType type, bool immediate) {
        // A failure is reported with the template loader's last error, but the null still goes
        // back to the caller, who has to check it.
        T* popup = UIPopupManager::Instance().ShowPopup<T>(type, false, immediate);
        EXPECT_NE(popup, nullptr) << templates.lastError();
        return popup;
    }
    bool IsOpen(PopupType type) const {
        // A popup on its way out no longer counts as open, so a test need not wait until it is
        // gone.
        return UIPopupManager::Instance().IsShow(type) && !UIPopupManager::Instance().IsClosing(type);
    }

    TableManager tables;
    testing::FakePlayer player;
    BattleManager* battle = nullptr;
    std::vector<std::string> events;
};

}  // namespace zuli::popuptest
