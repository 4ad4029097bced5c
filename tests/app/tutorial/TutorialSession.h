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
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/run/BattleManager.h"
#include "game/run/tutorial/TutorialObject.h"
#include "game/run/tutorial/TutorialScreen.h"
#include "tests/app/ArrivalCalendar.h"
#include "tests/app/SessionSteps.h"

namespace zuli::app::tutorialtest {

// A headless session of the program that has started, signed in on the in-process server and
// stands in the lobby, with a user data folder of the test's own; input as SDL brings it.
class TutorialSession {
public:
    explicit TutorialSession(const std::string& folder, Backend backend = Backend::Headless) : backend_(backend) {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        options.userData = std::string(build ? build : ".") + "/test-home/tutorial/" + folder;
        options.headless = true;
        options.startScreens = false;  // the tests open the screens they need
        options.seed = 3;
    }
    static void Clean(const std::string& folder) {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        const std::filesystem::path path = std::filesystem::path(build ? build : ".") / "test-home/tutorial" / folder;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }

    void Open() {
        session = std::make_unique<AppSession>(options, backend_);
        std::string error;
        ASSERT_TRUE(session->Open(options, &error)) << error;
        // Frames are drawn only for a picture: the software renderer takes its time.
        session->loop.SetDrawing(false);
        ASSERT_TRUE(Settled(ScreenState::Lobby)) << "the session reaches the lobby";
        ASSERT_TRUE(CloseArrivalCalendar(*session)) << "the calendar claims the day";
    }
    void Close() { session.reset(); }

    engine::Engine& engine() { return session->loop.engine(); }
    engine::PlayerPrefs& prefs() { return engine().prefs(); }
    int Saved() { return prefs().GetInt(PrefKeys::Tutorial); }

    void Frames(int n) { steps::Frames(*session, n); }
    bool Until(const std::function<bool()>& done, int limit) { return steps::Until(*session, done, limit); }
    bool Settled(ScreenState state) { return steps::Settled(*session, state, 900); }
    template <typename Press>
    void FrameWith(Press press) {
        steps::FrameWith(*session, press);
    }
    // A tap at a UI world point (pixels, y up), as a mouse would make it.
    void TapAt(engine::Vector2 world) {
        const int x = static_cast<int>(world.x), y = engine().screen().height - static_cast<int>(world.y);
        FrameWith([&](engine::SyntheticInput& k) { k.Click(x, y); });
    }
    void Tap(const engine::GameObject& object) {
        const engine::RectF r = object.GetComponent<engine::RectTransform>()->worldRect();
        TapAt({r.x + r.w / 2, r.y + r.h / 2});
    }

    // The tutorial screen, entered and wired.
    void EnterTutorial() {
        ScreenManager::Instance().Set(ScreenState::Tutorial);
        ASSERT_TRUE(Settled(ScreenState::Tutorial));
    }
    TutorialScreen* screen() { return dynamic_cast<TutorialScreen*>(GameScreen::Instance()); }
    TutorialObject* panel() {
        TutorialScreen* s = screen();
        return s ? s->TutorialObject_ : nullptr;
    }
    BattleManager& battle() { return BattleManager::Instance(); }

    // This moment drawn, written to the build's screenshots folder under name, and handed back.
    engine::SurfacePtr Picture(const std::string& name) {
        engine::SurfacePtr frame = session->loop.render().Capture();
        const char* build = std::getenv("ZULI_BUILD_DIR");
        const std::filesystem::path folder = std::filesystem::path(build ? build : ".") / "screenshots";
        std::filesystem::create_directories(folder);
        std::string error;
        if (frame) {
            EXPECT_TRUE(session->loop.render().SaveScreenshot(folder / name, &error)) << error;
        }
        return frame;
    }

    AppOptions options;
    std::unique_ptr<AppSession> session;

private:
    Backend backend_;
};

}  // namespace zuli::app::tutorialtest
