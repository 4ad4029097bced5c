#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "game/run/GameScreen.h"
#include "game/run/TreasureReward.h"
#include "tests/app/PastTutorial.h"

namespace zuli::app::runtest {

// Options of a run session with a user data folder of the test's own (tests run side by side).
inline AppOptions RunOptions(const std::string& group) {
    AppOptions options;
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->name()) + (test->value_param() ? test->value_param() : "");
    for (char& c : name)
        if (c == '/' || c == ' ') c = '_';
    options.userData = std::string(build ? build : ".") + "/test-home/runs/" + group + "/" + name;
    std::filesystem::remove_all(options.userData);
    std::filesystem::create_directories(options.userData);
    StartPastTutorial(options.userData);  // the lobby a run returns to leads no steps
    options.run = true;
    options.autoplay = true;
    return options;
}

// The build's folder for pictures to look at.
inline std::filesystem::path ShotFolder() {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    std::filesystem::path folder = std::filesystem::path(build ? build : ".") / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// A run whose answer brings treasure boxes opens them before the lobby: closes the panel once
// its last reward is shown, as a player would. True when it did.
inline bool CloseTreasureReward() {
    GameScreen* screen = GameScreen::Instance();
    engine::GameObject* panel = screen ? screen->TreasureReward_ : nullptr;
    auto* reward = panel && panel->activeSelf() ? panel->GetComponent<TreasureReward>() : nullptr;
    if (!reward || !reward->bOpen) return false;
    reward->ClickClose();
    return true;
}

// A session stepped at the fixed frame time; frames are drawn only when a picture is taken, as
// the software renderer takes its time.
class RunSession {
public:
    RunSession(const AppOptions& options, Backend backend) : session(options, backend) {}

    bool Open(const AppOptions& options, std::string* error) {
        if (!session.Open(options, error)) return false;
        session.loop.SetDrawing(false);
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session.Frame(GameLoop::kFixedFrameTime);
    }
    bool Until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) session.Frame(GameLoop::kFixedFrameTime);
        return done();
    }
    // This moment drawn, written to the screenshots folder under name, and handed back.
    engine::SurfacePtr Picture(const std::string& name) {
        engine::SurfacePtr frame = session.loop.render().Capture();
        if (frame) {
            std::string error;
            EXPECT_TRUE(session.loop.render().SaveScreenshot(ShotFolder() / name, &error)) << error;
        }
        return frame;
    }
    engine::Engine& engine() { return session.loop.engine(); }
    const engine::Camera& camera() { return session.loop.render().camera(); }

    AppSession session;
};

}  // namespace zuli::app::runtest
