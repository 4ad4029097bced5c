#include "app/AppModes.h"

#include <string>

#include "app/AppSession.h"
#include "app/DemoScene.h"
#include "app/InputLog.h"
#include "app/RunDriver.h"
#include "app/ScreenshotMoment.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace zuli::app {

namespace {

AppOptions WithSeed(AppOptions options, uint64_t seed) {
    options.seed = seed;
    return options;
}

// Reads the --replay log, once; a replayed run takes the log's seed. False (reported) when the
// log cannot be read.
bool ReadReplay(AppOptions& options, InputLog& log, std::FILE* err) {
    if (options.replay.empty()) return true;
    std::string error;
    if (!InputLog::Load(options.replay, log, &error)) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return false;
    }
    options.seed = log.seed;
    return true;
}

// Whole runs without a window: one result line each; seeds options.seed, +1, ...
int RunHeadlessRuns(const AppOptions& options, std::FILE* out, std::FILE* err) {
    // Half an hour of game time: a run that has not ended by then never will.
    constexpr int64_t kFrameLimit = 30 * 60 * 60;
    AppOptions first = options;
    InputLog log;
    if (!ReadReplay(first, log, err)) return 1;
    for (int i = 0; i < options.runs; ++i) {
        const AppOptions runOptions = WithSeed(first, first.seed + static_cast<uint64_t>(i));
        AppSession session(runOptions, Backend::Headless, log);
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
        if (!session.SaveRecord(runOptions, err)) return 1;
        std::fprintf(out, "%s\n", RunReportJson(*session.driver->report()).c_str());
        std::fflush(out);
    }
    return 0;
}

}  // namespace

int RunWindowMode(const AppOptions& options, std::FILE* err) {
    AppOptions opened = options;
    InputLog log;
    if (!ReadReplay(opened, log, err)) return 1;
    AppSession session(opened, Backend::Window, std::move(log));
    std::string error;
    if (!session.Open(opened, &error)) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return 1;
    }
    RunDriver* driver = session.driver.get();
    session.loop.RunWindow(opened.frames, [driver](int64_t, float& dt) {
        if (driver) driver->BeforeFrame(dt);
    });
    return session.SaveRecord(opened, err) ? 0 : 1;
}

int RunScreenshotMode(const AppOptions& given, std::FILE* err) {
    AppOptions options = given;
    InputLog log;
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
    if (!session.loop.render().SaveScreenshot(options.screenshot, &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int RunHeadlessMode(const AppOptions& options, std::FILE* out, std::FILE* err) {
    if (options.run) return RunHeadlessRuns(options, out, err);
    {
        // The application's start must hold up without a window too: tables, texts, templates.
        AppOptions startOnly = options;
        startOnly.gallery = false;
        startOnly.msgbox = false;
        AppSession session(startOnly, Backend::Headless);
        std::string error;
        if (!session.Open(startOnly, &error)) {
            std::fprintf(err, "zuli: %s\n", error.c_str());
            return 1;
        }
    }
    engine::EngineConfig config;
    config.seed = options.seed;
    config.userDataFolder = options.userData;
    engine::Engine engine(config);
    DemoSceneRunner demo(engine);
    const int frames = options.frames < 0 ? 600 : options.frames;
    for (int i = 0; i < frames; ++i) engine.Step(GameLoop::kFixedFrameTime);
    std::fprintf(out, "%s\n", demo.Summary().c_str());
    return 0;
}

}  // namespace zuli::app
