#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ContentCheckCommand.h"
#include "app/DemoScene.h"
#include "engine/core/Engine.h"

using namespace zuli::app;

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60;

int RunHeadless(const AppOptions& options) {
    engine::EngineConfig config;
    config.seed = options.seed;
    config.userDataFolder = options.userData;
    engine::Engine engine(config);
    DemoSceneRunner demo(engine);
    const int frames = options.frames < 0 ? 600 : options.frames;
    for (int i = 0; i < frames; ++i) engine.Step(kHeadlessFrameTime);
    std::printf("%s\n", demo.Summary().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "zuli: %s\n%s", parsed.error.c_str(), UsageText());
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s", UsageText());
        return 0;
    }
    if (options.checkContent) return RunContentCheck(options, stdout);
    return RunHeadless(options);
}
