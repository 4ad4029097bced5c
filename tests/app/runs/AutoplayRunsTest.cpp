/*
 * Plays whole runs without a window and checks how they end. Most tests go through Play, which
 * sets the headless options, hands them to HeadlessLines and returns the printed lines, from which
 * LineField and RunPart pick the values to compare. The lobby test drives an AppSession frame by
 * frame instead, because it has to act between two runs. Each session gets its own folder from
 * UserData, so the account of one never reaches another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/run/BattleManager.h"
#include "tests/app/HeadlessLines.h"

namespace zuli::app {
namespace {

// Empties the folder on every call. A second call with the same name deletes what the first one's
// user wrote, so files to be kept must be written after the last call for that name.
std::string UserData(const std::string& name) {
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const std::string dir = std::string(build ? build : ".") + "/test-home/runs/" + name;
    std::filesystem::remove_all(dir);  // a fresh account on the game server
    std::filesystem::create_directories(dir);
    return dir;
}

// What `zuli --headless --autoplay` prints: one line per run.
std::vector<std::string> Play(AppOptions options, const std::string& name) {
    options.headless = true;
    options.run = true;
    // A replay brings its own presses, so the autoplay pilot is on only when no log is given.
    options.autoplay = options.replay.empty();
    options.userData = UserData(name);
    int code = -1;
    std::vector<std::string> lines = HeadlessLines(options, code);
    EXPECT_EQ(code, 0);
    return lines;
}

// The run's own part of each result line.
std::vector<std::string> RunParts(std::vector<std::string> lines) {
    for (std::string& line : lines) line = RunPart(line);
    return lines;
}

// Twenty seeds, five to a test so the four groups run side by side.
class AutoplayRunsTest : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayRunsTest, EveryRunEndsByTimeOutHavingGoneSomewhere) {
    AppOptions options;
    // The groups do not overlap: parameter 0 plays seeds 1 to 5, and parameter 3 plays 16 to 20.
    options.seed = static_cast<uint64_t>(1 + GetParam() * 5);
    options.runs = 5;
    const std::vector<std::string> lines = Play(options, "group" + std::to_string(GetParam()));
    ASSERT_EQ(lines.size(), 5u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_EQ(LineField(line, "seed"), static_cast<double>(options.seed + i)) << line;
        EXPECT_NE(line.find("\"timeout\":true"), std::string::npos) << line;
        EXPECT_GT(LineField(line, "distance"), 0) << line;
        EXPECT_GT(LineField(line, "score"), 0) << line;
        EXPECT_GT(LineField(line, "coins"), 0) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayRunsTest, ::testing::Values(0, 1, 2, 3));

TEST(AutoplayReplayTest, OneSeedOneLineAndARecordedRunReplaysToTheSameEnd) {
    const std::string log = UserData("replay") + "/run.log";
    AppOptions options;
    options.seed = 1;  // a run with fever dashes and a continue among its presses
    options.record = log;
    // Play empties the "replay" folder again before the run starts, so the log written during this
    // run survives. The later plays use other names and leave it alone.
    const std::vector<std::string> first = Play(options, "replay");
    // Without this the second play would record over the log that is replayed below.
    options.record.clear();
    const std::vector<std::string> again = Play(options, "replay-again");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GT(LineField(first[0], "fevers"), 0) << first[0];
    EXPECT_GT(LineField(first[0], "continues"), 0) << first[0];
    EXPECT_EQ(RunParts(again), RunParts(first));

    AppOptions replay;
    replay.seed = 1234;  // the log's seed counts
    replay.replay = log;
    EXPECT_EQ(RunParts(Play(replay, "replay-back")), RunParts(first));
}

// The way a player goes: a run, its result, the lobby, and the next run from the start button.
TEST(AutoplayLobbyTest, TheLobbysStartButtonPlaysAnotherRunAfterTheFirst) {
    AppOptions options;
    options.headless = true;
    options.run = true;
    options.autoplay = true;
    options.seed = 4;
    options.userData = UserData("lobby");
    AppSession session(options, Backend::Headless);
    std::string error;
    ASSERT_TRUE(session.Open(options, &error)) << error;
    session.driver->SetConfirmResult(true);
    // Checks done before each frame and once more at the end, so a condition met by the last frame
    // still counts. With a condition that is always false it simply runs limit frames.
    auto until = [&](auto done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) session.Frame(GameLoop::kFixedFrameTime);
        return done();
    };
    ASSERT_TRUE(until([&] { return session.driver->finished(); }, 20 * 60 * 60));
    ScreenManager& screens = ScreenManager::Instance();
    ASSERT_TRUE(until([&] { return screens.currentState() == ScreenState::Lobby && !screens.isSwitching(); }, 600))
        << "the result's OK goes back to the lobby";

    engine::Engine& engine = session.loop.engine();
    LobbyScreen* lobby = engine.FindObjectOfType<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    lobby->GameStart();
    BattleManager& battle = BattleManager::Instance();
    ASSERT_TRUE(until([&] { return battle.IsGamePlaying(); }, 600)) << "the second run's count-in ends";
    const float before = battle.GetMoveDis();
    until([] { return false; }, 120);
    EXPECT_GT(battle.GetMoveDis(), before) << "the second run moves";
}

}  // namespace
}  // namespace zuli::app
