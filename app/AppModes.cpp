#include "app/AppModes.h"

#include <memory>
#include <string>

#include "app/AppStart.h"
#include "app/DemoScene.h"
#include "app/Gallery.h"
#include "app/GalleryLink.h"
#include "app/GameLoop.h"
#include "engine/core/Engine.h"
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
        link = GalleryLink::Create(loop.engine(), loop.templates(), *start->testPage(), error);
        if (!link) return false;
        if (options.msgbox) {
            if (TestUIScene* page = start->testPage()->GetComponent<TestUIScene>()) page->OnClickPopup();
        }
        return true;
    }

    GameLoop loop;
    std::unique_ptr<Gallery> gallery;
    std::unique_ptr<AppStart> start;
    GalleryLink* link = nullptr;  // the engine's
};

}  // namespace

int RunWindowMode(const AppOptions& options, std::FILE* err) {
    Session session(options, Backend::Window);
    std::string error;
    if (!session.Open(options, &error)) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return 1;
    }
    session.loop.RunWindow(options.frames);
    return 0;
}

int RunScreenshotMode(const AppOptions& options, std::FILE* err) {
    Session session(options, Backend::Offscreen);
    std::string error;
    if (!session.Open(options, &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    const int frames = options.frames < 0 ? kScreenshotFrames : options.frames;
    for (int i = 0; i < frames; ++i) session.loop.Frame(GameLoop::kFixedFrameTime);
    if (!session.loop.render().SaveScreenshot(options.screenshot, &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int RunHeadlessMode(const AppOptions& options, std::FILE* out, std::FILE* err) {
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
