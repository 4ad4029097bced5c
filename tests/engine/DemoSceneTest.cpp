/*
 * Runs the demo scene in a fresh engine for a number of frames and checks the summary line,
 * including that a second run repeats it exactly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DemoScene.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

std::string RunDemo(int frames) {
    EngineConfig config;
    const char* build = std::getenv("ZULI_BUILD_DIR");
    config.userDataFolder = std::string(build ? build : ".") + "/test-home/engine-demo";
    Engine engine(config);
    DemoSceneRunner demo(engine);
    // The fixed step makes 600 frames ten game seconds, whatever the machine's speed.
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
    return demo.Summary();
}

TEST(DemoSceneTest, TenSecondsFinishTheSceneTheSameWayEveryTime) {
    const std::string first = RunDemo(600);
    EXPECT_NE(first.find(" ok"), std::string::npos) << first;
    EXPECT_NE(first.find("gate_enter=1 gate_exit=1 landed=1 ticks=8 swings=4 marker_x=-4.000"), std::string::npos) << first;
    EXPECT_EQ(RunDemo(600), first);
}

TEST(DemoSceneTest, OneSecondIsNotEnough) {
    // One second leaves room for about four of the eight ticks.
    const std::string summary = RunDemo(60);
    EXPECT_NE(summary.find("unfinished"), std::string::npos) << summary;
}

}  // namespace
}  // namespace engine
