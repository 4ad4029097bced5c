#include <string>
#include <vector>

#include "app/ServerUser.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"
#include "game/online/account/AccountManager.h"
#include "game/run/BattleManager.h"
#include "game/run/BoosterSlot.h"
#include "game/run/Popup_Result.h"
#include "tests/app/lobby/LobbyFixture.h"

namespace zuli::app::lobbytest {
namespace {

// The booster panel of a new user (1,000 coins; the define table prices slot 1 at 400, slot 2
// at 300 and slot 3 at 500), tapped as a player taps it.
class LobbyBoosterPanelTest : public LobbyFixture {
protected:
    BoosterSlot* Slot(int i) { return i == 1 ? lobby->Slot1 : i == 2 ? lobby->Slot2 : lobby->Slot3; }
    std::vector<int> Chosen() {
        std::vector<int> chosen;
        for (int i = 1; i <= 3; ++i) chosen.push_back(engine().prefs().GetInt("Slot" + std::to_string(i)));
        return chosen;
    }
};

TEST_F(LobbyBoosterPanelTest, TapsChooseAndUnchooseWhileTheCoinsCoverTheChosenSlots) {
    Open();
    const TableManager& tables = session->start->tables();
    using DefineType = defineList::DefineType;
    ASSERT_EQ(tables.definelist.GetValue(DefineType::BoosterSlotValue_1), 400);
    ASSERT_EQ(tables.definelist.GetValue(DefineType::BoosterSlotValue_2), 300);
    ASSERT_EQ(tables.definelist.GetValue(DefineType::BoosterSlotValue_3), 500);
    // The cases are made for a new user's 1,000 coins, before the day's attendance adds to them.
    ASSERT_GT(AccountManager::Instance().Coin(), 1000);
    AccountManager::Instance().UserData.coin = 1000;

    struct Case {
        const char* what;
        std::vector<int> taps;
        std::vector<int> chosen;
        bool refused;
    };
    const Case cases[] = {
        {"one booster", {2}, {0, 1, 0}, false},
        {"chosen and unchosen", {1, 1}, {0, 0, 0}, false},
        {"two that the coins cover", {1, 3}, {1, 0, 1}, false},
        {"the third is more than is left", {1, 2, 3}, {1, 1, 0}, true},
        {"unchoosing makes room", {1, 2, 1, 3}, {0, 1, 1}, false},
    };
    for (const Case& c : cases) {
        Tap(lobby->BtnBooster);
        ASSERT_TRUE(lobby->BoosterPanelShown()) << c.what;
        EXPECT_EQ(Chosen(), (std::vector<int>{0, 0, 0})) << c.what << ": opening the panel clears the choices";
        EXPECT_EQ(lobby->Slot1->ItemGoldText->text(), "400");
        for (int slot : c.taps) Tap(Slot(slot)->gameObject());
        EXPECT_EQ(Chosen(), c.chosen) << c.what;
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Slot(i)->ButtonOn->activeSelf(), c.chosen[i - 1] == 1) << c.what;
        EXPECT_EQ(MsgBox() != nullptr, c.refused) << c.what;
        if (c.refused) {
            EXPECT_EQ(MsgBoxText(), LocalString::Get("msg_not_enough")) << c.what;
            CloseMsgBox();
        }
        Tap(lobby->BtnBoosterBack);
        EXPECT_FALSE(lobby->BoosterPanelShown()) << c.what;
    }
}

TEST_F(LobbyBoosterPanelTest, TheStartChecksTheChosenSlotsAgainstTheSavesCoins) {
    Open();
    Tap(lobby->BtnBooster);
    Tap(lobby->Slot1->gameObject());
    Tap(lobby->Slot3->gameObject());
    // The coins went elsewhere after the choice (a purchase in another panel).
    AccountManager::Instance().UserData.coin = 800;
    Tap(lobby->BtnGameStart);
    EXPECT_EQ(MsgBoxText(), LocalString::Get("msg_not_enough"));
    Frames(30);
    EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Lobby) << "no run without the coins";
}

// The lobby's way to a run: the panel, a booster, the start; the run plays itself out (no one
// steers), its result is booked on the server, and the counters show the server's coins.
TEST_F(LobbyBoosterPanelTest, AStartWithABoosterPlaysARunWhoseBookedResultTheCountersShow) {
    options.boosters = {2};  // the session's booster, tapped on the panel as it opens
    Open();
    const int64_t arrival = AccountManager::Instance().Coin();  // with the day's attendance
    EXPECT_EQ(lobby->PlayerGold->text(), SB::NumberStr(arrival));
    Tap(lobby->BtnBooster);
    EXPECT_EQ(Chosen(), (std::vector<int>{0, 1, 0}));
    Tap(lobby->BtnGameStart);
    ASSERT_TRUE(Settled(ScreenState::Game));
    BattleManager& battle = BattleManager::Instance();
    ASSERT_TRUE(Until([&] { return battle.IsGamePlaying(); }, 600));
    EXPECT_EQ(battle.iUseCoin, 300) << "the run charges the magnet";

    UIPopupManager& popups = UIPopupManager::Instance();
    ASSERT_TRUE(Until([&] { return popups.IsShow(PopupType::Result); }, 60 * 60 * 6)) << "the run ends";
    Frames(200);
    popups.GetPopup<Popup_Result>(PopupType::Result)->EventOkClick();
    ASSERT_TRUE(Until([&] { return session->user->lastRun().done; }, 60 * 60));
    ASSERT_TRUE(session->user->lastRun().booked);
    ASSERT_TRUE(Settled(ScreenState::Lobby));
    lobby = LobbyScreen::Instance();
    const ServerUser::LastRun& last = session->user->lastRun();
    int64_t boxCoins = 0;
    for (const auto& box : last.answer.box_result)
        if (box.type == 1) boxCoins += box.count;
    EXPECT_EQ(last.answer.coin, arrival - last.spent + battle.iBattleCoin + boxCoins) << "the server's total";
    EXPECT_EQ(last.spent, 300);
    EXPECT_EQ(lobby->PlayerGold->text(), SB::NumberStr(last.answer.coin)) << "the counter shows it";
    EXPECT_EQ(Chosen(), (std::vector<int>{0, 0, 0})) << "no booster is chosen on arrival";
}

}  // namespace
}  // namespace zuli::app::lobbytest
