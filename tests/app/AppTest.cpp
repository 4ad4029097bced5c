#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppStart.h"
#include "app/DemoScene.h"
#include "engine/core/Engine.h"

namespace zuli::app {
namespace {

TEST(AppOptionsTest, ReadsEveryOption) {
    const ParsedOptions p = ParseOptions(
        {"--headless", "--frames", "120", "--seed", "42", "--screenshot", "a.png", "--user-data", "/tmp/u"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_TRUE(p.options->headless);
    EXPECT_EQ(p.options->frames, 120);
    EXPECT_EQ(p.options->seed, 42u);
    EXPECT_EQ(p.options->screenshot, "a.png");
    EXPECT_EQ(p.options->userData, "/tmp/u");
    EXPECT_EQ(ParseOptions({"--seed", "18446744073709551615"}).options->seed, 18446744073709551615u);
}

TEST(AppOptionsTest, BadInputNamesTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a number"},
        {{"--frames", "-3"}, "--frames: '-3' must be 0 or more"},
        {{"--frames", "-5"}, "--frames: '-5' must be 0 or more"},
        {{"--frames", "99999999999"}, "--frames: '99999999999' is too large"},
        {{"--runs", "0"}, "--runs: '0' must be 1 or more"},
        {{"--seed", "-1"}, "--seed: '-1' must be 0 or more"},
        {{"--seed", "99999999999999999999999"}, "--seed: '99999999999999999999999' is too large"},
        {{"--seed", "12x"}, "--seed: '12x' is not a whole number"},
        {{"--seed", "1\x1b[2J"}, "--seed: '1\\x1b[2J' is not a whole number"},  // echoed escaped
        {{"--screenshot"}, "--screenshot needs a path"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--lang"}, "--lang needs a language code"},
        {{"--lang", "ja"}, "--lang: 'ja' is not one of en ko jp cn hi ru de fr es it br tw tr"},
        {{"--lang", "KO"}, "--lang: 'KO' is not one of en ko jp cn hi ru de fr es it br tw tr"},
        {{"--bundles"}, "--bundles needs a path"},
    };
    for (const Case& c : cases) {
        const ParsedOptions p = ParseOptions(c.args);
        EXPECT_FALSE(p.options) << c.error;
        EXPECT_EQ(p.error, c.error);
    }
}

TEST(AppOptionsTest, ReadsTheApplicationsOptions) {
    const ParsedOptions p = ParseOptions({"--screenshot", "box.png", "--lang", "hi", "--msgbox", "--bundles", "/b"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->lang, "hi");
    EXPECT_TRUE(p.options->msgbox);
    EXPECT_FALSE(p.options->gallery);
    EXPECT_EQ(p.options->bundles, "/b");
    EXPECT_TRUE(ParseOptions({"--gallery"}).options->gallery);
    // Every code the option takes names a language of the game.
    for (const char* code : {"en", "ko", "jp", "cn", "hi", "ru", "de", "fr", "es", "it", "br", "tw", "tr"}) {
        const ParsedOptions lang = ParseOptions({"--lang", code});
        ASSERT_TRUE(lang.options) << code << ": " << lang.error;
        EXPECT_TRUE(LanguageFromCode(lang.options->lang)) << code;
    }
}

std::string RunDemo(int frames) {
    engine::EngineConfig config;
    const char* build = std::getenv("ZULI_BUILD_DIR");
    config.userDataFolder = std::string(build ? build : ".") + "/test-home/app";
    engine::Engine engine(config);
    DemoSceneRunner demo(engine);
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
    const std::string summary = RunDemo(60);
    EXPECT_NE(summary.find("unfinished"), std::string::npos) << summary;
}

}  // namespace
}  // namespace zuli::app
