#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/SessionReport.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "game/frame/popups/UIPopupManager.h"
#include "tests/app/HeadlessLines.h"

namespace zuli::app {
namespace {

std::string ReplayUserData(const std::string& name) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const std::string dir = std::string(build ? build : ".") + "/test-home/session-replay/" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The window's focus going or coming back, as SDL reports it.
void Focus(engine::InputSystem& input, bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleSdlEvent(e);
}

bool Shown(PopupType type) { return UIPopupManager::IsInstanceExists() && UIPopupManager::Instance().IsShow(type); }

// What `zuli --headless --replay log` prints, without a seed or settings of its own.
std::string Replay(const std::string& log, const std::string& name) {
    AppOptions options;
    options.headless = true;
    options.seed = 999;  // the log's counts
    options.replay = log;
    options.userData = ReplayUserData(name);
    int code = -1;
    const std::vector<std::string> lines = HeadlessLines(options, code);
    EXPECT_EQ(code, 0);
    return lines.size() == 1 ? lines.front() : "(" + std::to_string(lines.size()) + " lines)";
}

// Window points of the test page's "Popup" button and of the message box's OK button.
constexpr int kPopupX = 640, kPopupY = 250, kOkX = 640, kOkY = 488;
constexpr int kPageFrames = 260;

// A player's session on the test page (German, for a setting the replay must take from the log):
// taps on buttons, the back key, the window losing and getting back the focus with the mouse held
// on the box's OK (which must not click it).
// Returns where it stands at the end; boxesSeen counts the message box open at five looks.
std::string RecordPageSession(const std::string& log, int& boxesSeen) {
    AppOptions options;
    options.headless = true;
    options.msgbox = true;
    options.lang = "de";
    options.seed = 3;
    options.record = log;
    options.userData = ReplayUserData("page-home");
    AppSession session(options, Backend::Headless);
    std::string error;
    EXPECT_TRUE(session.Open(options, &error)) << error;
    for (int frame = 0; frame < kPageFrames; ++frame) {
        session.Frame(GameLoop::kFixedFrameTime, [&](engine::InputSystem& input) {
            engine::SyntheticInput player(input);
            switch (frame) {
                case 40: player.Click(kOkX, kOkY); break;  // the box the page opened
                case 80: player.Click(kPopupX, kPopupY); break;
                case 120: player.PressBack(); break;
                case 160: player.Click(kPopupX, kPopupY); break;
                case 200: player.MouseDown(kOkX, kOkY); Focus(input, false); break;
                case 210: Focus(input, true); break;
                case 220: player.PressBack(); break;
                default: break;
            }
        });
        if (frame == 70 || frame == 110 || frame == 150 || frame == 215 || frame == 250)
            boxesSeen += Shown(PopupType::MsgBox);
    }
    EXPECT_TRUE(session.SaveRecord(options, stderr));
    return SessionReportJson(session, kPageFrames);
}

TEST(SessionReplayTest, ATestPageSessionWithBoxesTheBackKeyAndFocusChangesReplaysToTheSameState) {
    const std::string log = ReplayUserData("page") + "/page.log";
    int boxesSeen = 0;
    const std::string recorded = RecordPageSession(log, boxesSeen);
    EXPECT_EQ(boxesSeen, 2) << "OK and the back key closed the box, the Popup button opened it; the focus going did not";
    EXPECT_EQ(Replay(log, "page-replay"), recorded);
}

// Seed 5 played by hand: the control held and let go, pauses from the focus going and the back
// key, and taps on the continue offer. Returns the run's totals line.
std::string RecordRun(const std::string& log, bool& paused, bool& offered) {
    constexpr int64_t kFrameLimit = 20 * 60 * 60;
    constexpr int kTapX = 100, kTapY = 100;  // away from the offer's buttons
    AppOptions options;
    options.headless = true;
    options.run = true;
    options.seed = 5;
    options.record = log;
    options.userData = ReplayUserData("run-home");
    AppSession session(options, Backend::Headless);
    std::string error;
    EXPECT_TRUE(session.Open(options, &error)) << error;
    if (!session.driver) return "(no run)";
    session.driver->SetConfirmResult(true);
    for (int64_t frame = 0; frame < kFrameLimit && !session.driver->finished(); ++frame) {
        session.Frame(GameLoop::kFixedFrameTime, [&](engine::InputSystem& input) {
            engine::SyntheticInput player(input);
            if (frame % 50 == 0) player.HoldDown();
            if (frame % 50 == 22) player.HoldUp();
            if (frame == 900 || frame == 1500) Focus(input, false);
            if (frame == 930 || frame == 1530) Focus(input, true);
            if (frame == 960 || frame == 1560) player.PressBack();
            if (Shown(PopupType::PlayOn) && frame % 30 == 0) player.Click(kTapX, kTapY);
        });
        paused = paused || Shown(PopupType::Pause);
        offered = offered || Shown(PopupType::PlayOn);
    }
    if (!session.driver->finished()) return "(the run did not end)";
    EXPECT_TRUE(session.SaveRecord(options, stderr));
    return RunReportJson(*session.driver->report());
}

// Played back it ends on the same totals, which differ from the same seed without the input.
TEST(SessionReplayTest, ARunWithPausesTheBackKeyAndTheContinueOfferReplaysToTheSameEnd) {
    const std::string log = ReplayUserData("run") + "/run.log";
    bool paused = false, offered = false;
    const std::string recorded = RecordRun(log, paused, offered);
    EXPECT_TRUE(paused) << "the focus going paused the run";
    EXPECT_TRUE(offered) << "the clock ran out and a continue was offered";
    // The run's own part: the booking's fields after it are the account's.
    EXPECT_EQ(RunPart(Replay(log, "run-replay")), RunPart(recorded));

    AppOptions untouched;
    untouched.headless = true;
    untouched.run = true;
    untouched.seed = 5;
    untouched.userData = ReplayUserData("run-untouched");
    int code = -1;
    const std::vector<std::string> lines = HeadlessLines(untouched, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front(), recorded) << "the input made a difference";
}

}  // namespace
}  // namespace zuli::app
