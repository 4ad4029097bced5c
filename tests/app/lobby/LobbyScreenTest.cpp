#include <fstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "game/actors/PlayerObj.h"
#include "game/data/TableManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/widgets/UIIndicators.h"
#include "game/online/account/AccountManager.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/ads/UIAdCard.h"
#include "game/run/Popup_Result.h"
#include "game/online/web/WebApiManager.h"
#include "game/meta/shop/UIShopPage.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/UICoinCollect.h"
#include "game/run/UIEffectText_CoinCash.h"
#include "tests/app/lobby/LobbyFixture.h"
#include "tests/app/runs/RunSession.h"

namespace zuli::app::lobbytest {
namespace {

using LobbyScreenTest = LobbyFixture;
using TavorneWebApi::UserData_Response;

TEST_F(LobbyScreenTest, ShowsTheServersSaveInTheCounters) {
    Open();
    // A new user's 1,000 coins and the day's attendance the calendar claimed on arrival.
    EXPECT_GT(AccountManager::Instance().Coin(), 1000);
    EXPECT_EQ(lobby->PlayerGold->text(), SB::NumberStr(AccountManager::Instance().Coin()));
    EXPECT_EQ(lobby->PlayerDia->text(), "0");
    ASSERT_NE(lobby->player, nullptr) << "the character stands in the lobby";
    EXPECT_TRUE(lobby->player->gameObject().activeInHierarchy());
}

// The red dots come from the save: a friend rescued as often as its row asks, a treasure with
// all its pieces, today's attendance reward still open.
TEST_F(LobbyScreenTest, TheRedDotsFollowTheSave) {
    Open();
    const TableManager& tables = session->start->tables();
    const friendRow* friendOne = tables.friendlist.GetRow(1);
    const TreasureRow* compass = tables.treasurelist.GetRow(201);
    ASSERT_TRUE(friendOne && compass);
    struct Case {
        const char* what;
        void (*fill)(UserData_Response&, int friendCount, int pieces);
        bool collection, attendance;
    };
    const Case cases[] = {
        {"nothing waits", [](UserData_Response&, int, int) {}, false, false},
        {"a friend one rescue short", [](UserData_Response& s, int n, int) { s.friend_.push_back({1, n - 1}); }, false, false},
        {"a friend rescued enough", [](UserData_Response& s, int n, int) { s.friend_.push_back({1, n}); }, true, false},
        {"a treasure with all pieces", [](UserData_Response& s, int, int p) { s.item_data.push_back({201, p}); }, true, false},
        {"today's attendance open", [](UserData_Response& s, int, int) {
             s.attendance.day_count = 1;
             s.attendance.reward = {false};
         }, false, true},
        {"today's attendance taken", [](UserData_Response& s, int, int) {
             s.attendance.day_count = 1;
             s.attendance.reward = {true};
         }, false, false},
    };
    UserData_Response& save = AccountManager::Instance().UserData;
    const UserData_Response loaded = save;
    for (const Case& c : cases) {
        save = loaded;
        save.friend_.clear();
        save.attendance = {};
        c.fill(save, friendOne->count, compass->count);
        ScreenManager::Instance().Set(ScreenState::Lobby);
        ASSERT_TRUE(Settled(ScreenState::Lobby)) << c.what;
        EXPECT_EQ(lobby->_collectionAlarm->activeSelf(), c.collection) << c.what;
        EXPECT_EQ(lobby->_attendanceAlarm->activeSelf(), c.attendance) << c.what;
    }
    Tap(lobby->BtnCollection);
    CloseMsgBox();
    EXPECT_FALSE(lobby->_collectionAlarm->activeSelf()) << "opening the collection takes its dot away";
}

// The server's grants go through the reward handling, which asks the lobby for its flights:
// one icon per 100 coins (at least one) and per 10 diamonds; the counters change when the
// last icon lands, with the change shown beside them.
TEST_F(LobbyScreenTest, GrantedCurrencyFliesIntoTheCountersAsManyIconsAsItIsWorth) {
    Open();
    struct Case {
        const char* what;
        int64_t coinGain;
        int32_t diaGain;
        int coinIcons, diaIcons;
    };
    const Case cases[] = {
        {"coins under a hundred", 40, 0, 1, 0},
        {"two hundred and fifty coins", 250, 0, 2, 0},
        {"diamonds under ten", 0, 5, 0, 1},
        {"thirty diamonds", 0, 30, 0, 3},
    };
    WebApiManager& api = WebApiManager::Instance();
    AccountManager& account = AccountManager::Instance();
    engine::Transform* from = &lobby->BtnShop->gameObject().transform();
    for (const Case& c : cases) {
        const int64_t coin = account.Coin() + c.coinGain;
        const int32_t fcash = account.UserData.fcash + c.diaGain;
        const std::string shownCoin = lobby->PlayerGold->text();
        api.ProcessCollectCoin(from, coin);
        api.ProcessCollectDiamond(from, fcash, account.UserData.pcash);
        EXPECT_EQ(lobby->_coinCollect->flyingCount(), c.coinIcons) << c.what;
        EXPECT_EQ(lobby->_diamondCollect->flyingCount(), c.diaIcons) << c.what;
        if (c.coinGain > 0) EXPECT_EQ(lobby->PlayerGold->text(), shownCoin) << c.what << ": not before the icons land";
        ASSERT_TRUE(Until([&] { return lobby->_coinCollect->flyingCount() + lobby->_diamondCollect->flyingCount() == 0; },
                          120))
            << c.what;
        Frames(1);
        EXPECT_EQ(lobby->PlayerGold->text(), SB::NumberStr(coin)) << c.what;
        EXPECT_EQ(lobby->PlayerDia->text(), SB::NumberStr(account.Cash())) << c.what;
        const UIEffectText_CoinCash* effect = c.coinGain > 0 ? lobby->_coinEffect : lobby->_cashEffect;
        EXPECT_TRUE(effect->gameObject().activeSelf()) << c.what;
        EXPECT_EQ(effect->label->text(), "+" + std::to_string(c.coinGain > 0 ? c.coinGain : c.diaGain)) << c.what;
        Frames(150);  // the change text has faded
    }
}

TEST_F(LobbyScreenTest, TheBackKeyAsksToQuitButNotWhileTheBoosterPanelIsOpen) {
    Open();
    Tap(lobby->BtnBooster);
    ASSERT_TRUE(lobby->BoosterPanelShown());
    Back();
    EXPECT_EQ(MsgBox(), nullptr) << "no quit box over the panel";
    EXPECT_FALSE(lobby->BoosterPanelShown()) << "the panel's own back button took it";
    Back();
    ASSERT_NE(MsgBox(), nullptr);
    EXPECT_EQ(MsgBoxText(), LocalString::Get("text_game_exit"));
    MsgBox()->EventYes();
    Frames(2);
    EXPECT_TRUE(engine().device().IsQuitRequested());
}

TEST_F(LobbyScreenTest, TheCharacterWearsTheSavesCostumeAndCostumeZeroIsTheFirst) {
    Open();
    const TableManager& tables = session->start->tables();
    struct Case {
        int saved, shown;
    };
    for (const Case c : {Case{0, 1}, Case{3, 3}, Case{1, 1}}) {
        AccountManager::Instance().UserData.user_data.costume = c.saved;
        ScreenManager::Instance().Set(ScreenState::Lobby);
        ASSERT_TRUE(Settled(ScreenState::Lobby));
        ASSERT_NE(lobby->player, nullptr);
        ASSERT_NE(lobby->player->animators(), nullptr);
        EXPECT_EQ(lobby->player->animators()->skin(), tables.costumelist.GetRow(c.shown)->skin_res) << c.saved;
    }
}

// Runs started from the lobby and left at their result without the advertisement bonus: the
// third return shows the interstitial, the first two do not.
TEST_F(LobbyScreenTest, TheThirdReturnFromARunBringsTheInterstitial) {
    Open();
    UIPopupManager& popups = UIPopupManager::Instance();
    auto cardOpen = [&] {
        const UIAdCard* card = engine().FindObjectOfType<UIAdCard>();
        return card && card->isOpen();
    };
    for (int run = 1; run <= 3; ++run) {
        Tap(lobby->BtnBooster);
        Tap(lobby->BtnGameStart);
        ASSERT_TRUE(Settled(ScreenState::Game)) << run;
        ASSERT_TRUE(Until([&] { return popups.IsShow(PopupType::Result); }, 60 * 60 * 6)) << run;
        Frames(200);
        popups.GetPopup<Popup_Result>(PopupType::Result)->EventOkClick();
        // A run that found treasure boxes opens them first.
        Until([] { return runtest::CloseTreasureReward() || ScreenManager::Instance().currentState() == ScreenState::Lobby; },
              60 * 30);
        ASSERT_TRUE(Settled(ScreenState::Lobby)) << run;
        lobby = LobbyScreen::Instance();
        EXPECT_EQ(Until(cardOpen, 120), run == 3) << "return " << run;
    }
    EXPECT_EQ(Global_InterstitialAD::Instance().AdPlayCount, 0) << "counting starts over";
}

// The panel's caption is a picture of its own for Korean and Japanese, one for the others.
TEST_F(LobbyScreenTest, TheBoosterPanelShowsTheCaptionOfTheLanguage) {
    struct Case {
        const char* lang;
        bool korean, general, japanese;
    };
    for (const Case c : {Case{"ko", true, false, false}, Case{"jp", false, false, true}, Case{"en", false, true, false},
                         Case{"ru", false, true, false}}) {
        session.reset();
        options.lang = c.lang;
        Open();
        Tap(lobby->BtnBooster);
        EXPECT_EQ(lobby->BoosterKorText->activeSelf(), c.korean) << c.lang;
        EXPECT_EQ(lobby->BoosterText->activeSelf(), c.general) << c.lang;
        EXPECT_EQ(lobby->BoosterJpText->activeSelf(), c.japanese) << c.lang;
    }
}

// The request layer tells the lobby while it waits for an answer: one that takes a moment
// shows the waiting indicator until it is in, a quick one shows none.
TEST_F(LobbyScreenTest, TheWaitingIndicatorShowsOnlyForAnAnswerThatTakesAMoment) {
    Open();
    ASSERT_TRUE(UILoadingDot::Show);
    UILoadingDot::Show(true);
    Frames(6);
    UILoadingDot::Show(false);
    Frames(30);
    EXPECT_FALSE(lobby->_wait->activeSelf()) << "a tenth of a second";
    UILoadingDot::Show(true);
    Frames(30);
    EXPECT_TRUE(lobby->_wait->activeSelf()) << "half a second";
    UILoadingDot::Show(false);
    EXPECT_FALSE(lobby->_wait->activeSelf()) << "the answer is in";
}

// The buttons whose screens come later say so, and the lobby stays as it was.
// Each entry button opens its screen over the lobby (the shop and the ranking after the
// server's answer); the "+" buttons say the feature is coming.
TEST_F(LobbyScreenTest, EveryEntryButtonOpensItsScreen) {
    Open();
    UIPopupManager& popups = UIPopupManager::Instance();
    struct Case {
        const engine::Button* button;
        PopupType popup;
    };
    const Case cases[] = {{lobby->BtnCollection, PopupType::Collection},
                          {lobby->BtnRanking, PopupType::Rank},
                          {lobby->BtnWeeklyPass, PopupType::Attendance},
                          {lobby->BtnOption, PopupType::Setting}};
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr);
        Tap(c.button);
        EXPECT_TRUE(Until([&] { return popups.IsShow(c.popup); }, 120)) << c.button->gameObject().name();
        popups.HidePopup(c.popup, true);
        Frames(30);
        EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Lobby);
    }
    Tap(lobby->BtnShop);
    EXPECT_TRUE(Until([] { return UIShopPage::Instance && UIShopPage::Instance->IsShown(); }, 120));
    Back();
    EXPECT_TRUE(Until([] { return !UIShopPage::Instance->IsShown(); }, 120)) << "the back key closes the page";
    for (const engine::Button* button : {lobby->BtnAddGold, lobby->BtnAddDia}) {
        Tap(button);
        EXPECT_EQ(MsgBoxText(), LocalString::Get("text_lobby_coming_soon")) << button->gameObject().name();
        CloseMsgBox();
    }
    // The calendar claimed today's reward; the "+" rewrote the counter with it.
    EXPECT_EQ(lobby->PlayerGold->text(), SB::NumberStr(AccountManager::Instance().Coin()));
    EXPECT_GT(AccountManager::Instance().Coin(), 1000);
}

TEST_F(LobbyScreenTest, TheCalendarOpensOnArrivalOnlyWhileTheDayIsOpenAndTheTutorialDone) {
    UIPopupManager* popups = nullptr;
    struct Arrival {
        const char* name;
        bool tutorialDone;
        bool opens;
        bool claimed;  // the day's reward in the save after the arrival
    };
    // One user, one day: each row arrives again after the last.
    const Arrival arrivals[] = {{"the tutorial still to play", false, false, false},
                                {"the first arrival of the day", true, true, true},
                                {"the same day again", true, false, true}};
    int64_t coins = 0;
    int opened = 0;
    for (const Arrival& a : arrivals) {
        session.reset();
        // The lobby's tutorial stands in only to say whether it is due.
        LobbyScreen::LobbyTutorial = {};
        if (!a.tutorialDone) LobbyScreen::LobbyTutorial.open = [] {};
        std::ofstream(options.userData + "/prefs.json")
            << R"({"float": {}, "int": {"Tutorial": )" << (a.tutorialDone ? 9 : 3)
            << R"(}, "string": {}, "version": 1})";
        Arrive();
        if (HasFatalFailure()) break;
        popups = &UIPopupManager::Instance();
        const bool shown = popups->IsShow(PopupType::Attendance);
        EXPECT_EQ(shown, a.opens) << a.name;
        opened += shown;
        ASSERT_TRUE(CloseArrivalCalendar(*session)) << a.name;
        Frames(120);
        const int64_t after = AccountManager::Instance().Coin();
        const auto& days = AccountManager::Instance().UserData.attendance;
        ASSERT_GT(days.day_count, 0) << a.name;
        EXPECT_EQ(bool(days.reward[static_cast<size_t>(days.day_count - 1)]), a.claimed) << a.name;
        // Against the last arrival's coins: the claim may land before the lobby has settled.
        if (a.opens) EXPECT_GT(after, coins) << a.name << ": the claim pays";
        else EXPECT_EQ(after, coins == 0 ? 1000 : coins) << a.name << ": nothing claimed";
        coins = after;
    }
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace zuli::app::lobbytest
