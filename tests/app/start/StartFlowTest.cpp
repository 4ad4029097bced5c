#include <functional>
#include <string>
#include <vector>

#include "StartFlow.h"
#include "app/SessionReport.h"
#include "tests/app/HeadlessLines.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/online/account/AccountManager.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/config/RemoteConfig.h"
#include "game/meta/lobby/LobbyScreen.h"

namespace zuli::app::starttest {
namespace {

// Plays from the first frame to the lobby (or to `until`) as a player would: answers what the
// age screen asks, taps the title. The back key is pressed on every screen and panel first and
// must change nothing there.
void PlayToLobby(StartFlow& f, int birthYear, ScreenState until = ScreenState::Lobby) {
    ScreenManager& screens = ScreenManager::Instance();
    std::vector<std::string> backTried;
    auto tryBack = [&](const std::string& where, const std::function<bool()> stillThere) {
        if (std::find(backTried.begin(), backTried.end(), where) != backTried.end()) return;
        backTried.push_back(where);
        f.Back();
        EXPECT_TRUE(stillThere()) << "the back key changed " << where;
        EXPECT_EQ(UIPopupManager::Instance().PopupCount(), 0) << where;
    };
    for (int frame = 0; frame < 3000; ++frame) {
        const bool settled = StartFlow::Quiet();
        const auto state = screens.currentState();
        if (settled && state == until) return;
        if (settled && state == ScreenState::Logo) {
            tryBack("the logo", [&] { return screens.currentState() == ScreenState::Logo; });
        } else if (settled && state == ScreenState::Age13 && f.age()) {
            Age13Screen& age = *f.age();
            UIPopup_AgeVerification* year = age._popupAgeVerification;
            if (year->gameObject().activeInHierarchy() && !year->isAnswering()) {
                tryBack("the year panel", [&] { return year->gameObject().activeInHierarchy(); });
                f.EnterYear(*year, birthYear);
                continue;
            }
            if (age._popupTermsPrivacy->activeInHierarchy()) {
                tryBack("the terms", [&] { return age._popupTermsPrivacy->activeInHierarchy(); });
                f.Tap(age.btnAgree);
                continue;
            }
            if (age._popupWarningSave->activeInHierarchy()) {
                tryBack("the warning", [&] { return age._popupWarningSave->activeInHierarchy(); });
                f.Tap(age.btnWarningSaveOk);
                continue;
            }
        } else if (settled && state == ScreenState::Title && f.title() && f.title()->startRoot->activeInHierarchy()) {
            tryBack("the title", [&] { return screens.currentState() == ScreenState::Title; });
            f.Tap(f.title()->btnStart);
            continue;
        }
        f.Frame();
    }
    ADD_FAILURE() << ScreenStateName(until) << " was not reached";
}

struct Case {
    const char* name;
    std::function<void(engine::PlayerPrefs&)> prefs;  // what an earlier start left
    int age;  // the player's answer, when asked
    std::vector<std::string> panels;
    const char* provider;
    int ageOver13;
};

TEST(StartFlowTest, TheStartingPreferencesDecideThePanelsShownAndTheSignInUsed) {
    const std::vector<std::string> way = {"Logo", "Age13", "Title", "Lobby"};
    const Case cases[] = {
        {"first start, 13 or older", {}, 30, {"year", "terms"}, "account", 13},
        {"first start, under 13", {}, 12, {"year", "terms", "warning"}, "anonymous", 0},
        {"age answered 13 or older, terms not yet", [](engine::PlayerPrefs& p) { p.SetInt("AgeOver13", 13); }, 0,
         {"terms"}, "account", 13},
        {"terms accepted, 13 or older",
         [](engine::PlayerPrefs& p) {
             p.SetInt("AgeOver13", 13);
             p.SetInt("CheckTermsPrivacy", 1);
         },
         0, {}, "account", 13},
        {"terms accepted, under 13: the warning again",
         [](engine::PlayerPrefs& p) {
             p.SetInt("AgeOver13", 0);
             p.SetInt("CheckTermsPrivacy", 1);
         },
         0, {"warning"}, "anonymous", 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        StartFlow f("flow" + std::to_string(i++));
        std::string error;
        ASSERT_TRUE(f.Open(&error)) << error;
        f.engine().prefs().SetInt("Tutorial", 6);  // the tutorial screen played (below: not yet)
        if (c.prefs) c.prefs(f.engine().prefs());
        PlayToLobby(f, ThisYear() - c.age);
        EXPECT_EQ(f.screens, way) << c.name;
        EXPECT_EQ(f.panels, c.panels) << c.name;
        const auto user = AuthManager::Instance().User();
        ASSERT_TRUE(user) << c.name;
        EXPECT_EQ(user->provider, c.provider) << c.name;
        EXPECT_EQ(f.engine().prefs().GetInt("AgeOver13", -1), c.ageOver13) << c.name;
        EXPECT_EQ(f.engine().prefs().GetInt("CheckTermsPrivacy"), 1) << c.name;
        EXPECT_EQ(AccountManager::Instance().UserData.uid, user->uid) << c.name << ": the lobby has the server's save";
        // A new user's 1,000: the lobby's tutorial steps lead, and the calendar waits until they are done.
        EXPECT_TRUE(LobbyScreen::LobbyTutorial.isShown && LobbyScreen::LobbyTutorial.isShown()) << c.name;
        EXPECT_FALSE(UIPopupManager::Instance().IsShow(PopupType::Attendance)) << c.name;
        const int64_t coins = 1000;
        EXPECT_EQ(AccountManager::Instance().Coin(), coins) << c.name;
        EXPECT_EQ(f.session->user->user().coin, coins) << c.name << ": the run setup took the save";
        EXPECT_FALSE(f.adBeforeTitle) << c.name;
        EXPECT_NE(Global_InterstitialAD::Instance().interstitialAD(), nullptr) << c.name << ": the title preloads one";
    }
}

// A player who has not played the tutorial screen goes from the age screen to it, not to the
// title; one who has goes to the title.
TEST(StartFlowTest, TheTutorialScreenComesBetweenTheAgeScreenAndTheTitleUntilPlayed) {
    for (const int tutorial : {0, 5, 6}) {
        StartFlow f("tutorial" + std::to_string(tutorial));
        std::string error;
        ASSERT_TRUE(f.Open(&error)) << error;
        f.engine().prefs().SetInt("AgeOver13", 13);
        f.engine().prefs().SetInt("CheckTermsPrivacy", 1);
        f.engine().prefs().SetInt("Tutorial", tutorial);
        const ScreenState next = tutorial > 5 ? ScreenState::Title : ScreenState::Tutorial;
        PlayToLobby(f, ThisYear() - 30, next);
        EXPECT_EQ(f.screens, (std::vector<std::string>{"Logo", "Age13", std::string(ScreenStateName(next))})) << tutorial;
    }
}

// A first start played through the screens with --record, played back by `zuli --headless
// --replay` on a user data folder of its own: the same taps land on the same panels and it
// stands where the recorded one stood, on the tutorial screen of a new user.
TEST(StartFlowTest, AFirstStartRecordedThroughTheScreensReplaysToTheSameLobby) {
    StartFlow f("record");
    f.options.record = f.options.userData + "/start.log";
    std::string error;
    ASSERT_TRUE(f.Open(&error)) << error;
    PlayToLobby(f, ThisYear() - 12, ScreenState::Tutorial);
    f.Frames(30);
    const std::string recorded = SessionReportJson(*f.session, f.frames);
    ASSERT_TRUE(f.session->SaveRecord(f.options, stderr));
    const std::string log = f.options.record;
    f.session.reset();
    EXPECT_NE(recorded.find("\"screen\":\"Tutorial\""), std::string::npos) << recorded;

    StartFlow replay("replay");
    replay.options.replay = log;
    int code = -1;
    const std::vector<std::string> lines = HeadlessLines(replay.options, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front(), recorded);
}

// The terms panel's other ways: its links open the addresses of the remote configuration; its
// close asks whether to quit, where going back shows the terms again and quitting quits.
TEST(StartFlowTest, TheTermsLinksOpenTheirAddressesAndClosingAsksWhetherToQuit) {
    StartFlow f("terms-ways");
    std::string error;
    ASSERT_TRUE(f.Open(&error)) << error;
    std::vector<std::string> opened;
    auto& device = dynamic_cast<engine::DesktopDevice&>(f.engine().device());
    device.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    f.engine().prefs().SetInt("AgeOver13", 13);
    ASSERT_TRUE(f.Settled(ScreenState::Age13));
    Age13Screen& age = *f.age();
    ASSERT_TRUE(age._popupTermsPrivacy->activeInHierarchy());

    f.Tap(age.btnTerms);
    f.Tap(age.btnPrivacy);
    const std::vector<std::string> addresses = {RemoteConfig::Instance().Terms_URL(),
                                                RemoteConfig::Instance().PrivacyPolicy_URL()};
    EXPECT_EQ(opened, addresses);
    EXPECT_FALSE(addresses[0].empty());
    EXPECT_TRUE(age._popupTermsPrivacy->activeInHierarchy()) << "reading them leaves the terms up";

    f.Tap(age.btnTermsClose);
    EXPECT_TRUE(age._popupWarningClose->activeInHierarchy()) << "closing asks whether to quit";
    EXPECT_FALSE(age._popupTermsPrivacy->activeInHierarchy());
    f.Tap(age.btnQuitCancel);
    EXPECT_TRUE(age._popupTermsPrivacy->activeInHierarchy()) << "back to the terms";
    EXPECT_FALSE(f.engine().prefs().HasKey("CheckTermsPrivacy"));
    f.Tap(age.btnTermsClose);
    f.Tap(age.btnQuit);
    EXPECT_TRUE(device.IsQuitRequested());
    EXPECT_FALSE(f.engine().prefs().HasKey("CheckTermsPrivacy")) << "nothing was accepted";
}

}  // namespace
}  // namespace zuli::app::starttest
