/*
 * Drives the title screen through sign-ins that cannot succeed, once because the server answers
 * 503 and once because the device reports no network. The fixture points the flow at a stub
 * server, ToTitle opens the program with a returning player's prefs, and each test taps the start
 * button and watches which of the title's two roots is active. ToTitle has to run first, because
 * the tests reach the buttons and roots through the title it arrives at.
 */
#include <string>

#include "StartFlow.h"
#include "tests/app/StubServer.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/online/auth/AuthManager.h"

namespace zuli::app::starttest {
namespace {

// A game server that lets this client start and then refuses everything: no sign-in, no login.
void Refusing(httplib::Server& server) {
    // httplib tries handlers in the order they were registered, so this exact route has to stand
    // before the catch-all below, which would otherwise answer the version check with 503 too.
    server.Post("/zuli/version", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"version":{"maintenance":"","ios_version":["1.0.0"],"aos_version":["1.0.0"]}})",
                        "application/json");
    });
    server.Post(".*", [](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_content(R"({"err":"closed"})", "application/json");
    });
}

// At the title of a player who answered before; the tap fails one way or the other.
class TitleSignInTest : public ::testing::Test {
protected:
    TitleSignInTest() : f(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        f.options.server = server.Url();
    }
    void ToTitle() {
        std::string error;
        ASSERT_TRUE(f.Open(&error)) << error;
        f.engine().prefs().SetInt("AgeOver13", 13);
        f.engine().prefs().SetInt("CheckTermsPrivacy", 1);
        f.engine().prefs().SetInt("Tutorial", 6);  // the tutorial screen played
        ASSERT_TRUE(f.Settled(ScreenState::Title));
    }
    // Both roots are checked, so a title that shows the start while still connecting does not
    // count as back at the start.
    bool StartShown() { return f.title()->startRoot->activeSelf() && !f.title()->connectingRoot->activeSelf(); }

    // Members are built in this order, so the server already has its address when the constructor
    // body reads Url(), and it is destroyed after the flow that talks to it.
    StubServer server{&Refusing};
    StartFlow f;
};

TEST_F(TitleSignInTest, AFailedSignInShowsTheStartAgainAndAnotherTapTriesAgain) {
    ToTitle();
    ASSERT_TRUE(StartShown());
    // The second round starts from whatever the first failure left behind, so a busy state that
    // was not cleared would show up there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        f.Tap(f.title()->btnStart, 0);
        EXPECT_TRUE(f.title()->connectingRoot->activeSelf()) << attempt << ": connecting while it signs in";
        EXPECT_FALSE(f.title()->startRoot->activeSelf()) << attempt;
        ASSERT_TRUE(f.Until([&] { return StartShown(); }, 600)) << attempt << ": the start comes back";
        EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Title) << attempt;
        EXPECT_FALSE(ScreenManager::Instance().isSwitching()) << attempt;
        EXPECT_TRUE(AuthManager::Instance().IDToken().empty()) << attempt;
    }
}

TEST_F(TitleSignInTest, WithoutInternetTheTapSaysSoAndStaysAtTheStart) {
    ToTitle();
    // The cast is to a reference, so a device of another type throws here instead of leaving the
    // network up unnoticed.
    dynamic_cast<engine::DesktopDevice&>(f.engine().device()).SetNetworkReachable(false);
    f.Tap(f.title()->btnStart);
    f.Frames(20);
    auto* box = UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->labelContents->text(), LocalString::Get("text_internet_connection"));
    EXPECT_TRUE(StartShown()) << "no sign-in started";
    EXPECT_FALSE(AuthManager::Instance().User());
}

}  // namespace
}  // namespace zuli::app::starttest
