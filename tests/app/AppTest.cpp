/*
 * Feeds argument lists to ParseOptions and compares either the options it yields or the full error
 * text, then checks where a GameLoop puts its user data. A parse result carries options on success
 * and is without them on failure, when its error holds the message, so the success tests stream
 * that error to show why a parse was refused. The error texts are compared whole, which makes
 * their wording part of what is kept here. No state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppStart.h"
#include "app/GameLoop.h"
#include "engine/core/Engine.h"

namespace zuli::app {
namespace {

TEST(AppOptionsTest, ReadsEveryOption) {
    const ParsedOptions p = ParseOptions(
        {"--headless", "--frames", "120", "--seed", "42", "--screenshot", "a.png", "--user-data", "/tmp/u"});
    // This has to be an ASSERT: the lines below dereference p.options, which must not happen when
    // it is empty.
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_TRUE(p.options->headless);
    EXPECT_EQ(p.options->frames, 120);
    EXPECT_EQ(p.options->seed, 42u);
    EXPECT_EQ(p.options->screenshot, "a.png");
    EXPECT_EQ(p.options->userData, "/tmp/u");
    const ParsedOptions sized = ParseOptions({"--size", "960x720", "--boosters", "3,1"});
    ASSERT_TRUE(sized.options) << sized.error;
    EXPECT_EQ(sized.options->width, 960);
    EXPECT_EQ(sized.options->height, 720);
    EXPECT_EQ(sized.options->boosters, (std::vector<int>{3, 1}));
    // This is 2^64 - 1, the largest unsigned 64-bit value, so the seed must be parsed unsigned and
    // at full width. A signed 64-bit parse would already fail at half of it.
    EXPECT_EQ(ParseOptions({"--seed", "18446744073709551615"}).options->seed, 18446744073709551615u);
}

TEST(AppOptionsTest, BadInputNamesTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Numbers fail in three distinct ways: below the minimum, too large, and not a whole number.
    // The too-large limit depends on the option: eleven digits are too many for --frames, while
    // --seed is given twenty-three digits to pass 64 bits.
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
        {{"--size", "960"}, "--size needs a size such as 960x720 (16 to 8192 each side)"},
        {{"--size", "10x720"}, "--size needs a size such as 960x720 (16 to 8192 each side)"},
        {{"--boosters"}, "--boosters needs booster slots 1 to 3, each once, such as 1,3"},
        {{"--boosters", "1,4"}, "--boosters needs booster slots 1 to 3, each once, such as 1,3"},
        {{"--boosters", "2,2"}, "--boosters needs booster slots 1 to 3, each once, such as 1,3"},
        {{"--boosters", "1,"}, "--boosters needs booster slots 1 to 3, each once, such as 1,3"},
        {{"--screen", "lobby"}, "--screen needs --screenshot"},
        {{"--screenshot", "a.png", "--screen", "lobby", "--run"},
         "--screen goes with none of --run, --autoplay, --gallery, --msgbox"},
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
        // Two steps have to agree: the parser accepts the code, then LanguageFromCode resolves the
        // stored string. The same thirteen codes stand in the --lang error text above, so a new
        // language means changing both places.
        const ParsedOptions lang = ParseOptions({"--lang", code});
        ASSERT_TRUE(lang.options) << code << ": " << lang.error;
        EXPECT_TRUE(LanguageFromCode(lang.options->lang)) << code;
    }
}

// The engine keeps no name of the game's: the program gives it its data folder.
TEST(GameLoopTest, PreferencesGoToTheProgramsFolderUnderTheDataHome) {
    const char* home = std::getenv("XDG_DATA_HOME");
    // The expected path is built from this variable, so without an absolute value there is nothing
    // to compare and the test skips rather than fails.
    if (!home || !std::filesystem::path(home).is_absolute()) GTEST_SKIP() << "no XDG_DATA_HOME here";
    // The config names no user data folder, so the loop falls back to the data home. The folder is
    // already settled after construction; Start is not called.
    GameLoop loop(GameLoopConfig{});
    EXPECT_EQ(loop.engine().device().UserDataFolder(), std::filesystem::path(home) / "zuli");
}

}  // namespace
}  // namespace zuli::app
