#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/loading/FadeLoading.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "tests/app/ArrivalCalendar.h"
#include "tests/app/PastTutorial.h"
#include "tests/app/SessionSteps.h"

namespace zuli::app::lobbytest {

// The program's session without a window, started as a player starts it (the game server in
// this process, the sign-in, the save) and standing in the lobby; taps go through the input
// where the buttons are drawn.
class LobbyFixture : public ::testing::Test {
protected:
    LobbyFixture() {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        options.userData = std::string(build ? build : ".") + "/test-home/lobby/" + test->name();
        std::filesystem::remove_all(options.userData);
        std::filesystem::create_directories(options.userData);
        options.headless = true;
        options.startScreens = false;  // straight to the lobby, signed in
        options.seed = 6;
        StartPastTutorial(options.userData);
    }
    ~LobbyFixture() override {
        LobbyScreen::SessionBoosters.clear();
        LobbyScreen::LobbyTutorial = {};
    }

    void Open() {
        Arrive();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CloseArrivalCalendar(*session)) << "the calendar claims the day";
    }
    // The lobby as the player arrives in it, the calendar of an open day still over it.
    void Arrive() {
        session = std::make_unique<AppSession>(options, Backend::Headless);
        std::string error;
        ASSERT_TRUE(session->Open(options, &error)) << error;
        ASSERT_TRUE(Settled(ScreenState::Lobby)) << "the start reaches the lobby";
        lobby = LobbyScreen::Instance();
        ASSERT_NE(lobby, nullptr);
    }
    void Frames(int n) { steps::Frames(*session, n); }
    bool Until(const std::function<bool()>& done, int limit) { return steps::Until(*session, done, limit); }
    // The screen is up and the loading overlay has faded out (it takes the taps till then).
    bool Settled(ScreenState state) {
        ScreenManager& screens = ScreenManager::Instance();
        const bool up = Until([&] {
            return screens.currentState() == state && !screens.isSwitching() && FadeLoading::runningLoadings == 0;
        }, 900);
        Frames(20);
        return up;
    }
    template <typename Press>
    void FrameWith(Press press) {
        steps::FrameWith(*session, press);
    }
    void Back() {
        FrameWith([](engine::SyntheticInput& k) { k.PressBack(); });
        Frames(10);
    }
    // A click on the middle of what the object draws, then a few frames.
    void Tap(const engine::GameObject& object) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << object.name();
        ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
        const engine::RectF r = rect->worldRect();
        const auto* root = lobby->gameObject().GetComponent<engine::RectTransform>();
        const float height = root->worldRect().h;
        const int x = static_cast<int>(r.x + r.w / 2);
        const int y = static_cast<int>(height - (r.y + r.h / 2));
        FrameWith([x, y](engine::SyntheticInput& mouse) { mouse.Click(x, y); });
        Frames(3);
    }
    void Tap(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        Tap(button->gameObject());
    }
    UIMsgBox* MsgBox() { return UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox); }
    std::string MsgBoxText() {
        UIMsgBox* box = MsgBox();
        return box && box->labelContents ? box->labelContents->text() : std::string();
    }
    void CloseMsgBox() {
        UIPopupManager::Instance().HidePopup(PopupType::MsgBox, true);
        Frames(5);
    }
    engine::Engine& engine() { return session->loop.engine(); }

    AppOptions options;
    std::unique_ptr<AppSession> session;
    LobbyScreen* lobby = nullptr;
};

}  // namespace zuli::app::lobbytest
