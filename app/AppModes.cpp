#include "app/AppModes.h"

#include <string>

#include "app/DemoScene.h"
#include "app/Gallery.h"
#include "app/GameLoop.h"
#include "engine/core/Engine.h"

namespace zuli::app {

namespace {

GameLoopConfig LoopConfig(const AppOptions& options, Backend backend) {
    GameLoopConfig config;
    config.backend = backend;
    config.seed = options.seed;
    config.userData = options.userData;
    return config;
}

}  // namespace

int RunWindowMode(const AppOptions& options, std::FILE* err) {
    GameLoop loop(LoopConfig(options, Backend::Window));
    std::string error;
    Gallery gallery;
    if (!loop.Start(&error) || !gallery.Build(loop.engine(), loop.templates(), &error)) {
        std::fprintf(err, "zuli: %s\n", error.c_str());
        return 1;
    }
    loop.RunWindow(options.frames);
    return 0;
}

int RunScreenshotMode(const AppOptions& options, std::FILE* err) {
    GameLoop loop(LoopConfig(options, Backend::Offscreen));
    std::string error;
    Gallery gallery;
    if (!loop.Start(&error) || !gallery.Build(loop.engine(), loop.templates(), &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    const int frames = options.frames < 0 ? kScreenshotFrames : options.frames;
    for (int i = 0; i < frames; ++i) loop.Frame(GameLoop::kFixedFrameTime);
    if (!loop.render().SaveScreenshot(options.screenshot, &error)) {
        std::fprintf(err, "zuli: screenshot failed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int RunHeadlessMode(const AppOptions& options, std::FILE* out) {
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
