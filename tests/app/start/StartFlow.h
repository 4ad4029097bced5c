#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/loading/FadeLoading.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/start/Age13Screen.h"
#include "game/meta/start/TitleScreen.h"
#include "game/meta/start/UIPopup_AgeVerification.h"
#include "game/online/ads/Global_InterstitialAD.h"

namespace zuli::app::starttest {

inline int ThisYear() {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

// The program's session without a window, from its first frame as a player meets it: the
// version check, the logo, the age screen, the title, the lobby; the game server in this
// process. Taps land where the buttons are drawn.
class StartFlow {
public:
    explicit StartFlow(const std::string& name) {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        options.userData = std::string(build ? build : ".") + "/test-home/start/" + name;
        std::filesystem::remove_all(options.userData);
        std::filesystem::create_directories(options.userData);
        options.headless = true;
    }

    bool Open(std::string* error) {
        session = std::make_unique<AppSession>(options, Backend::Headless);
        if (!session->Open(options, error)) return false;
        session->loop.SetDrawing(false);
        return true;
    }
    engine::Engine& engine() { return session->loop.engine(); }

    void Frame(const std::function<void(engine::SyntheticInput&)>& input = {}) {
        session->Frame(GameLoop::kFixedFrameTime, [&](engine::InputSystem& in) {
            engine::SyntheticInput player(in);
            if (input) input(player);
        });
        ++frames;
        Note();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool Until(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    // No switch under way and the fade over: taps reach the screen.
    static bool Quiet() {
        const engine::Image* fade = FadeLoading::instance().bgImage;
        return !ScreenManager::Instance().isSwitching() && !(fade && fade->gameObject().activeSelf());
    }
    bool Settled(ScreenState state) {
        return Until([&] { return ScreenManager::Instance().currentState() == state && Quiet(); });
    }

    // A tap at the middle of the button as it stands on the screen, and frames after it.
    void Tap(const engine::Button* button, int after = 2) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name() << " is not shown";
        const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
        const engine::Canvas* canvas = nullptr;
        for (const engine::Transform* t = &button->transform(); t && !canvas; t = t->parent())
            canvas = t->gameObject().GetComponent<engine::Canvas>();
        ASSERT_TRUE(rect && canvas);
        auto middle = [&] {
            const engine::RectF r = rect->worldRect();
            return canvas->WorldToScreen({r.x + r.w / 2, r.y + r.h / 2});
        };
        // Frames stepped without drawing lay a canvas out only when a pointer comes: the mouse
        // goes there first, as a player's does.
        engine::Vector2 at = middle();
        Frame([&](engine::SyntheticInput& p) { p.MouseMove(static_cast<int>(at.x), static_cast<int>(at.y)); });
        at = middle();
        Frame([&](engine::SyntheticInput& p) { p.Click(static_cast<int>(at.x), static_cast<int>(at.y)); });
        Frames(after);
    }
    void Back() {
        Frame([](engine::SyntheticInput& p) { p.PressBack(); });
        Frames(10);
    }

    // The four digits of a year on the panel's keypad, then its check key.
    void EnterYear(UIPopup_AgeVerification& panel, int year, bool check = true) {
        const std::string digits = std::to_string(year);
        for (char d : digits) Tap(panel.btnNumber[d - '0']);
        if (check) Tap(panel.btnCheck);
    }

    Age13Screen* age() { return engine().FindObjectOfType<Age13Screen>(); }
    TitleScreen* title() { return engine().FindObjectOfType<TitleScreen>(); }

    AppOptions options;
    std::unique_ptr<AppSession> session;
    int64_t frames = 0;  // stepped since the session opened
    // The screens passed (one passed through while its switch runs counts too), and the age
    // screen's panels as they showed.
    std::vector<std::string> screens;
    std::vector<std::string> panels;
    // An interstitial was asked for before the title (its entry preloads one).
    bool adBeforeTitle = false;

private:
    void Note() {
        ScreenManager& manager = ScreenManager::Instance();
        if (manager.currentState()) {
            const std::string name(ScreenStateName(*manager.currentState()));
            if (screens.empty() || screens.back() != name) screens.push_back(name);
        }
        const bool titleSeen = std::find(screens.begin(), screens.end(), "Title") != screens.end();
        if (!titleSeen && Global_InterstitialAD::IsInstanceExists() && Global_InterstitialAD::Instance().interstitialAD())
            adBeforeTitle = true;
        Age13Screen* a = age();
        if (!a) return;
        const std::pair<const engine::GameObject*, const char*> shown[] = {
            {a->_popupAgeVerification ? &a->_popupAgeVerification->gameObject() : nullptr, "year"},
            {a->_popupTermsPrivacy, "terms"},
            {a->_popupWarningSave, "warning"},
            {a->_popupWarningClose, "quit?"}};
        for (const auto& [object, name] : shown)
            if (object && object->activeInHierarchy() && (panels.empty() || panels.back() != name)) panels.push_back(name);
    }
};

}  // namespace zuli::app::starttest
