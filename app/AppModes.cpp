#include "app/AppModes.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/AppSession.h"
#include "app/OnlineSession.h"
#include "app/ServerUser.h"
#include "app/RunDriver.h"
#include "app/SessionReport.h"
#include "app/ScreenshotMoment.h"
#include "app/ScreenPictures.h"
#include "engine/core/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/RenderSystem.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/online/web/WebRequest.h"

namespace zuli::app {

namespace {

AppOptions WithSeed(AppOptions options, uint64_t seed) {
    options.seed = seed;
    return options;
}

// The --record file is written when the session ends: a path that cannot be written is
// refused before the run is played, not after.
bool CheckRecordPath(const AppOptions& options, std::FILE* err) {
    if (options.record.empty()) return true;
    std::string error;
    if (engine::CanWriteFileAtomically(options.record, error)) return true;
    std::fprintf(err, "zuli: --record: %s\n", error.c_str());
    return false;
}

// Reads the --replay log, once; a replayed session starts with the log's seed and settings.
// False (reported) when the log cannot be read or names a setting this program does not know,
// or when the --record file could not be written.
bool ReadReplay(AppOptions& options, engine::InputLog& log, std::FILE* err) {
    if (!CheckRecordPath(options, err)) return false;
    if (options.replay.empty()) return true;
    std::string error;
    std::optional<engine::InputLog> loaded = engine::InputLog::Load(options.replay, &error);
    if (!loaded) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return false;
    }
    std::vector<std::string> args;
    for (const std::string& setting : loaded->settings()) {
        std::istringstream words(setting);
        for (std::string word; words >> word;) args.push_back(word);
    }
    ParsedOptions parsed = ParseOptions(args, options);
    if (!parsed.options) {
        std::fprintf(err, "zuli: %s: %s\n", options.replay.c_str(), parsed.error.c_str());
        return false;
    }
    options = std::move(*parsed.options);
    options.seed = loaded->seed();
    log = std::move(*loaded);
    return true;
}

// Whole runs without a window: one result line each; seeds first.seed, +1, ... (a replay's
// log plays each of them).
int RunHeadlessRuns(const AppOptions& first, const engine::InputLog& log, std::FILE* out, std::FILE* err) {
    // Half an hour of game time: a run that has not ended by then never will.
    constexpr int64_t kFrameLimit = 30 * 60 * 60;
    // One game server for all the runs, so each continues the account of the one before.
    OnlineSession online(first);
    for (int i = 0; i < first.runs; ++i) {
        const AppOptions runOptions = WithSeed(first, first.seed + static_cast<uint64_t>(i));
        AppSession session(runOptions, Backend::Headless, log);
        session.online = &online;
        std::string error;
        if (!session.Open(runOptions, &error)) {
            std::fprintf(err, "zuli: %s\n", error.c_str());
            return 1;
        }
        session.driver->SetConfirmResult(true);
        int64_t frames = 0;
        while (!session.driver->finished() && frames < kFrameLimit) {
            session.Frame(GameLoop::kFixedFrameTime);
            ++frames;
        }
        if (!session.driver->finished()) {
            std::fprintf(err, "zuli: the run of seed %llu did not end\n", static_cast<unsigned long long>(runOptions.seed));
            return 1;
        }
        // The result is confirmed and booked on the server; frames go on until it has answered.
        while (!session.user->lastRun().done && frames < 2 * kFrameLimit) {
            session.Frame(GameLoop::kFixedFrameTime);
            ++frames;
            if (WebRequest::Instance().InFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!session.SaveRecord(runOptions, err)) return 1;
        RunReport report = *session.driver->report();
        const ServerUser::LastRun& last = session.user->lastRun();
        const RunUser user = session.user->user();
        report.spent = last.spent;
        report.balance = user.coin;
        report.best = user.highScore;
        report.booked = last.booked;
        std::fprintf(out, "%s\n", RunReportJson(report).c_str());
        std::fflush(out);
    }
    return 0;
}

}  // namespace

int RunWindowMode(const AppOptions& options, std::FILE* err) {
    AppOptions opened = options;
    engine::InputLog log;
    if (!ReadReplay(opened, log, err)) return 1;
    AppSession session(opened, Backend::Window, std::move(log));
    std::string error;
    if (!session.Open(opened, &error)) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return 1;
    }
    RunDriver* driver = session.driver.get();
    session.loop.RunWindow(opened.frames, [driver](int64_t, float&) {
        if (driver) driver->BeforeFrame();
    });
    return session.SaveRecord(opened, err) ? 0 : 1;
}

int RunScreenshotMode(const AppOptions& given, std::FILE* err) {
    AppOptions options = given;
    engine::InputLog log;
    if (!ReadReplay(options, log, err)) return 1;
    AppSession session(options, Backend::Offscreen, std::move(log));
    std::string error;
    if (!session.Open(options, &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    if (!options.moment.empty()) {
        if (!session.driver) {
            std::fprintf(err, "zuli: screenshot failed: --moment needs a run (--run)\n");
            return 1;
        }
        if (!StepToMoment(session, options, &error)) {
            std::fprintf(err, "zuli: screenshot failed: moment %s: %s\n", options.moment.c_str(), error.c_str());
            return 1;
        }
    } else {
        StepToDefaultPicture(session, options);
    }
    if (!options.screen.empty()) {
        // The start has settled in the lobby: open the screen and let it settle in turn. The
        // calendar that opened on arrival would cover it (the attendance row opens it again).
        UIPopupManager& popups = UIPopupManager::Instance();
        if (popups.IsShow(PopupType::Attendance)) popups.HidePopup(PopupType::Attendance, true);
        if (!FindScreenPicture(options.screen)->open(session, &error)) {
            std::fprintf(err, "zuli: screenshot failed: screen %s: %s\n", options.screen.c_str(), error.c_str());
            return 1;
        }
        StepToDefaultPicture(session, options);
    }
    if (!session.loop.render().SaveScreenshot(options.screenshot, &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}


int RunHeadlessMode(const AppOptions& given, std::FILE* out, std::FILE* err) {
    AppOptions options = given;
    engine::InputLog log;
    if (!ReadReplay(options, log, err)) return 1;
    if (options.run) return RunHeadlessRuns(options, log, out, err);
    const int64_t frames = options.frames >= 0     ? options.frames
                           : !options.replay.empty() ? log.frames()
                                                     : kHeadlessFrames;
    AppSession session(options, Backend::Headless, std::move(log));
    std::string error;
    if (!session.Open(options, &error)) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return 1;
    }
    int64_t stepped = 0;
    for (; stepped < frames && !session.loop.quitRequested(); ++stepped) session.Frame(GameLoop::kFixedFrameTime);
    if (!session.SaveRecord(options, err)) return 1;
    std::fprintf(out, "%s\n", SessionReportJson(session, stepped).c_str());
    std::fflush(out);
    return 0;
}

}  // namespace zuli::app
