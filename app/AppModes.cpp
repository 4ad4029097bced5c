#include "app/AppModes.h"

#include <memory>
#include <string>

#include "app/AppStart.h"
#include "app/DemoScene.h"
#include "app/Gallery.h"
#include "app/GalleryLink.h"
#include "app/GameLoop.h"
#include "app/InputLog.h"
#include "app/RunDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/frame/ScreenManager.h"
#include "game/frame/TestUIScene.h"

namespace zuli::app {

namespace {

GameLoopConfig LoopConfig(const AppOptions& options, Backend backend) {
    GameLoopConfig config;
    config.backend = backend;
    config.seed = options.seed;
    config.userData = options.userData;
    config.bundleFolder = options.bundles;
    return config;
}

// One loop with what the options ask to show on it: the gallery, or the application from its
// start to the popup test page. The loop is declared first so it goes last.
struct Session {
    Session(const AppOptions& options, Backend backend) : loop(LoopConfig(options, backend)) {}

    bool Open(const AppOptions& options, std::string* error) {
        if (!loop.Start(error)) return false;
        if (options.gallery) {
            gallery = std::make_unique<Gallery>();
            return gallery->Build(loop.engine(), loop.templates(), error);
        }
        AppStartConfig config;
        if (!options.lang.empty()) config.language = LanguageFromCode(options.lang);
        engine::Engine* engine = &loop.engine();
        config.progress = [engine](int loaded, int total) {
            if (loaded == total) engine->log().Info("zuli: ", total, " tables loaded");
        };
        start = std::make_unique<AppStart>();
        if (!start->Run(loop, config, error)) return false;
        if (options.msgbox) {
            // The test page with its way to the gallery.
            link = GalleryLink::Create(loop.engine(), loop.templates(), *start->testPage(), error);
            if (!link) return false;
            if (TestUIScene* page = start->testPage()->GetComponent<TestUIScene>()) page->OnClickPopup();
            return true;
        }
        // The game itself: the lobby, or straight into a run.
        start->testPage()->SetActive(false);
        if (!options.run) {
            ScreenManager::Instance().Set(ScreenState::Lobby);
            return true;
        }
        return BeginRun(options, error);
    }

    bool BeginRun(const AppOptions& options, std::string* error) {
        RunDriver::Control control = options.autoplay ? RunDriver::Control::Pilot : RunDriver::Control::Player;
        uint64_t seed = options.seed;
        if (!options.replay.empty()) {
            if (!InputLog::Load(options.replay, replay, error)) return false;
            control = RunDriver::Control::Replay;
            seed = replay.seed;
        }
        driver = std::make_unique<RunDriver>(start->tables(), seed, control);
        if (!options.replay.empty()) driver->SetReplay(&replay);
        if (!options.record.empty()) driver->SetRecord(&record);
        driver->Begin();
        return true;
    }

    // One frame of a run (or of the lobby) at the given time.
    void Frame(float dt) {
        loop.BeginFrame();
        if (driver) driver->BeforeFrame(dt);
        loop.EndFrame(dt);
    }

    bool SaveRecord(const AppOptions& options, std::FILE* err) {
        if (options.record.empty() || !driver) return true;
        std::string error;
        if (InputLog::Save(options.record, record, &error)) return true;
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return false;
    }

    GameLoop loop;
    std::unique_ptr<Gallery> gallery;
    std::unique_ptr<AppStart> start;
    GalleryLink* link = nullptr;  // the engine's
    InputLog replay, record;
    std::unique_ptr<RunDriver> driver;
};

// Seeds come from the log when replaying.
AppOptions WithSeed(AppOptions options, uint64_t seed) {
    options.seed = seed;
    return options;
}

uint64_t SessionSeed(const AppOptions& options, std::FILE* err, bool* ok) {
    *ok = true;
    if (options.replay.empty()) return options.seed;
    InputLog log;
    std::string error;
    if (!InputLog::Load(options.replay, log, &error)) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        *ok = false;
    }
    return log.seed;
}

// Whole runs without a window: one result line each; seeds options.seed, +1, ...
int RunHeadlessRuns(const AppOptions& options, std::FILE* out, std::FILE* err) {
    // Half an hour of game time: a run that has not ended by then never will.
    constexpr int64_t kFrameLimit = 30 * 60 * 60;
    bool ok = true;
    const uint64_t firstSeed = SessionSeed(options, err, &ok);
    if (!ok) return 1;
    for (int i = 0; i < options.runs; ++i) {
        const AppOptions runOptions = WithSeed(options, firstSeed + static_cast<uint64_t>(i));
        Session session(runOptions, Backend::Headless);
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
    bool ok = true;
    const AppOptions opened = WithSeed(options, SessionSeed(options, err, &ok));
    if (!ok) return 1;
    Session session(opened, Backend::Window);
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

int RunScreenshotMode(const AppOptions& options, std::FILE* err) {
    Session session(options, Backend::Offscreen);
    std::string error;
    if (!session.Open(options, &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    const int frames = options.frames >= 0 ? options.frames : options.run ? kRunScreenshotFrames : kScreenshotFrames;
    for (int i = 0; i < frames; ++i) session.Frame(GameLoop::kFixedFrameTime);
    if (options.run && options.frames < 0 && session.driver) {
        // A picture of the run under way: wait (a little) for a missile warning to be on show.
        int shown = 0;
        for (int i = 0; i < kRunScreenshotWaitFrames && shown < 20 && !session.driver->finished(); ++i) {
            session.Frame(GameLoop::kFixedFrameTime);
            shown = RunDriver::MissileWarningShown() ? shown + 1 : 0;
        }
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
        Session session(startOnly, Backend::Headless);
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
