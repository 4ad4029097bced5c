/*
 * Drives the program's start without a window, frame by frame, and checks where it settles for
 * each kind of version answer. A test picks a server (a stub with a fixed answer, a real game
 * server in the same process, or none), opens a session against its address and steps frames. It
 * then reads the start's stage, the current screen, the message box and the sign-in state. Those
 * states live in singletons or in the session, so a test that opens several sessions resets each
 * one before the next.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "game/frame/utilities/SB.h"
#include "GalleryFixture.h"
#include "StubServer.h"
#include "app/AppSession.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/PopupType.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/online/account/AccountManager.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/startup/StartScene.h"
#include "game/online/web/WebRequest.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "server/GameServer.h"
#include "tests/app/ArrivalCalendar.h"
#include "tests/app/PastTutorial.h"

namespace zuli::app {
namespace {

// A server of the test's own that answers "zuli/version" as told and nothing else.
class VersionStub : public StubServer {
public:
    // The outer lambda runs inside the base constructor, and the handler it registers runs later
    // on the server's thread. Both hold status and body by value, because the constructor's
    // parameters are gone by the time a request comes in.
    VersionStub(int status, std::string body)
        : StubServer([status, body](httplib::Server& server) {
              server.Post("/zuli/version", [status, body](const httplib::Request&, httplib::Response& res) {
                  res.status = status;
                  res.set_content(body, "application/json");
              });
          }) {}
};

// The program's session without a window, started against a server.
class StartSceneTest : public ::testing::Test {
protected:
    // Reads the screens flag, so a test sets that before calling. A session opened earlier in the
    // same test must be reset first, because the folder it used is wiped here.
    void Open(const std::string& serverURL) {
        AppOptions options;
        options.headless = true;
        options.server = serverURL;
        // The start's own way to the lobby, as a picture takes it; the screens' way is the flow's
        // test (tests/app/start).
        options.startScreens = screens;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The running test's name keeps each test's saved state in a folder apart from the others.
        options.userData = TestUserData("startscene") + "/" + test->name();
        // The wipe has to come before StartPastTutorial, or it would take away what that call
        // prepares in the folder. It also lets one test open several sessions that each begin from
        // the same state.
        std::filesystem::remove_all(options.userData);
        // Straight to the lobby as one who has played the tutorial, so the calendar greets.
        StartPastTutorial(options.userData);
        options.bundles = BuiltBundles();
        session = std::make_unique<AppSession>(options, Backend::Headless);
        std::string error;
        ASSERT_TRUE(session->Open(options, &error)) << error;
        // Records the address in place of opening a browser and reports success. The list is not
        // cleared between sessions, so it holds what the whole test opened.
        device().SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The cast to a reference throws if the session runs on another kind of device, so a wrong
    // backend shows at once. Like start(), it needs an open session.
    engine::DesktopDevice& device() { return dynamic_cast<engine::DesktopDevice&>(session->loop.engine().device()); }
    StartScene& start() { return *session->services->startScene(); }
    void Frames(int n) {
        // A fixed step of a sixtieth of a second: 30 frames are half a second of game time,
        // however long they really take.
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60);
    }
    UIMsgBox* Box() { return UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox); }

    std::unique_ptr<AppSession> session;
    std::vector<std::string> opened;
    bool screens = false;
};

// Gives both platforms the same list, so the outcome does not depend on which of the two the
// client reads. With "maintenance" and {"1.0.0"} the body is
// {"version":{"aos_version":["1.0.0"],"ios_version":["1.0.0"],"maintenance":"maintenance"}}.
std::string VersionBody(const char* maintenance, std::vector<std::string> versions) {
    return nlohmann::json{{"version", {{"maintenance", maintenance}, {"ios_version", versions}, {"aos_version", versions}}}}
        .dump();
}

// Whichever way the start goes on (the first screens or straight to the lobby), maintenance
// stops it before any screen.
TEST_F(StartSceneTest, MaintenanceStopsAtItsBoxWhateverTheVersionsAndConfirmingQuits) {
    // The list holds the version that other tests show to be accepted, so it is the maintenance
    // text that stops the start here.
    VersionStub stub(200, VersionBody("maintenance", {"1.0.0"}));
    for (bool withScreens : {false, true}) {
        screens = withScreens;
        Open(stub.Url());
        Frames(30);
        EXPECT_EQ(start().stage(), StartScene::Stage::Maintenance) << withScreens;
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->labelContents->text(), LocalString::InternalGet("text_maintenance"));
        EXPECT_EQ(Box()->labelTitle->text(), "");
        EXPECT_FALSE(ScreenManager::Instance().currentState()) << withScreens;
        // The box by itself must not quit; the request may appear after the confirm below and not
        // before.
        EXPECT_FALSE(device().IsQuitRequested());
        Box()->EventYes();
        EXPECT_TRUE(device().IsQuitRequested());
        EXPECT_TRUE(opened.empty());
        // Without this the next Open would build its session while the old one still lived, since
        // assigning a unique_ptr destroys the old object after the new one is made.
        session.reset();
    }
}

TEST_F(StartSceneTest, AnAcceptedVersionHandsOverToTheLogoWithoutSigningIn) {
    VersionStub stub(200, VersionBody("", {"1.0.0"}));
    screens = true;
    Open(stub.Url());
    Frames(30);
    EXPECT_EQ(start().stage(), StartScene::Stage::Screens);
    EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Logo);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(AuthManager::Instance().User()) << "the title's tap signs in";
}

TEST_F(StartSceneTest, AClientVersionNotAcceptedAsksForTheUpdateOpensTheStoreAndQuits) {
    // The client's 1.0.0 lies between the two listed versions, so a check for "at least the
    // oldest" or "at most the newest" would let it in. The update is asked for because the list
    // lacks that exact version.
    VersionStub stub(200, VersionBody("", {"0.9.0", "1.0.1"}));
    Open(stub.Url());
    Frames(30);
    EXPECT_EQ(start().stage(), StartScene::Stage::UpdateRequired);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->labelContents->text(), LocalString::InternalGet("text_update_app"));
    // The back key ends it as the confirm does: nothing else is left to do.
    Box()->EventClose();
    // Comparing the whole list also fails if the store is opened twice.
    EXPECT_EQ(opened, std::vector<std::string>{start().storeAddress});
    EXPECT_TRUE(device().IsQuitRequested());
}

// Answers the start cannot read the versions from, and no server at all: it starts as accepted
// (sign-in then fails against the stub, and the lobby plays offline).
TEST_F(StartSceneTest, AnUnreadableOrMissingAnswerStartsTheGameOffline) {
    struct Case {
        const char* name;
        // Zero stands for no server at all; no stub is made for that case.
        int status;
        const char* body;
    };
    const Case cases[] = {{"a 500", 500, "{\"err\":1}"},
                          {"a 200 that is not JSON", 200, "<html>maintenance</html>"},
                          {"a 200 without a version record", 200, "{\"err_code\":0}"},
                          {"no server", 0, ""}};
    for (const Case& c : cases) {
        std::unique_ptr<VersionStub> stub;
        if (c.status) stub = std::make_unique<VersionStub>(c.status, c.body);
        // The stub belongs to this round of the loop and outlives the session, which is reset
        // before the round ends.
        Open(stub ? stub->Url() : "http://127.0.0.1:9/");
        Frames(60);
        EXPECT_EQ(start().stage(), StartScene::Stage::Done) << c.name;
        EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Lobby) << c.name;
        EXPECT_EQ(Box(), nullptr) << c.name;
        EXPECT_TRUE(start().isAvailable()) << c.name;
        session.reset();
    }
}

TEST_F(StartSceneTest, WithoutInternetTheStartSaysSoAndOpensTheLobbyWithoutSigningIn) {
    // This answer would be accepted, so the box and the missing sign-in below come from the
    // network switch alone.
    VersionStub stub(200, VersionBody("", {"1.0.0"}));
    Open(stub.Url());
    // The device exists once Open has made the session, so the switch is thrown after it and
    // before the test's first frame.
    device().SetNetworkReachable(false);
    Frames(30);
    EXPECT_EQ(start().stage(), StartScene::Stage::Done);
    EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Lobby);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->labelContents->text(), LocalString::InternalGet("text_internet_connection"));
    EXPECT_FALSE(AuthManager::Instance().User());
}

TEST_F(StartSceneTest, AnAcceptedVersionSignsInLogsInAndOpensTheLobbyWithTheServersSave) {
    std::string error;
    const auto folder = std::filesystem::path(TestUserData("startscene")) / "server";
    // An account left from an earlier run would have a balance of its own, and the coin sum below
    // counts on a new one.
    std::filesystem::remove_all(folder);
    server::GameServerOptions options;
    options.settings.dataDir = folder;
    options.settings.bundlesDir = BuiltBundles();
    options.settings.aosVersions = {"0.9.0", "1.0.0", "1.1.0"};
    options.settings.startCoin = 4321;
    // With no settings file read, the values set above are the ones the server runs with.
    options.readSettingsFile = false;
    options.logSink = [](std::string_view) {};
    auto server = server::GameServer::Start(options, error);
    ASSERT_TRUE(server) << error;
    Open(server->Url());
    Frames(60);
    EXPECT_EQ(start().stage(), StartScene::Stage::Done);
    EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Lobby);
    EXPECT_FALSE(AuthManager::Instance().IDToken().empty());
    EXPECT_EQ(AuthManager::Instance().User()->provider, "anonymous");
    EXPECT_TRUE(WebRequest::Instance().HasSessionKey());
    EXPECT_FALSE(WebRequest::Instance().IsNetworkError());
    // The server's save and the day's attendance the calendar claimed on arrival.
    ASSERT_TRUE(CloseArrivalCalendar(*session));
    // The calendar claims the first day's coins on arrival, so the balance is the starting 4321
    // plus that day's amount from the tables. If the day paid 100, for example, 4421 would be
    // expected.
    const int64_t coins = 4321 + FirstDayAttendanceCoins(session->start->tables());
    EXPECT_EQ(AccountManager::Instance().Coin(), coins) << "the lobby has not the server's save";
    EXPECT_EQ(AccountManager::Instance().UserData.uid, AuthManager::Instance().User()->uid);
    // What the lobby shows.
    Frames(60);
    auto* lobby = session->loop.engine().FindObjectOfType<LobbyScreen>(false);
    ASSERT_NE(lobby, nullptr);
    // The label is compared through the same number formatting, so the test holds whatever
    // separators that puts in.
    EXPECT_EQ(lobby->PlayerGold->text(), SB::NumberStr(coins));
    // The session is a member of the fixture and would outlive the local server; resetting it here
    // ends it while its server still runs.
    session.reset();
}

}  // namespace
}  // namespace zuli::app
