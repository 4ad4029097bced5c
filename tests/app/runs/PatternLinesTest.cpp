/*
 * Follows the pattern overlays, a grid of obstacle cells and a set of missile height lines, from
 * the option that turns them on to their removal. One test takes the option through the session
 * settings and the parser, one plays without it and expects no lines, and one plays with it from
 * the count-in to EnemyManager's release. The playing tests wait in OpenCountingIn until the run
 * is ready, then read the two overlay components through OnScreen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/LineRenderer.h"
#include "game/run/BattleManager.h"
#include "game/run/EnemyManager.h"
#include "game/run/GameScreen.h"
#include "game/run/ToolMissileLine.h"
#include "game/run/ToolObstacleLine.h"
#include "tests/app/PicturePixels.h"
#include "tests/app/runs/RunSession.h"

namespace zuli::app {
namespace {

using runtest::RunSession;

struct Overlays {
    ToolMissileLine* missile = nullptr;
    ToolObstacleLine* grid = nullptr;
};

// Both pointers are null until the run screen and its MoveRect exist, so a wait can ask this
// before each frame.
Overlays OnScreen() {
    GameScreen* screen = GameScreen::Instance();
    if (!screen || !screen->MoveRect) return {};
    return {screen->MoveRect->GetComponent<ToolMissileLine>(), screen->MoveRect->GetComponent<ToolObstacleLine>()};
}


// The most saturated pixel of the few around x: a line 2.5 pixels wide covers some of them
// whole, and the water around is a muted blue.
Rgb LineAt(const engine::SurfacePtr& frame, int x, int y) {
    // Saturation is the largest channel less the smallest: pure yellow (255, 255, 0) scores 255, a
    // grey 0. Only a higher score replaces the black start, so five grey pixels give black back.
    Rgb best{0, 0, 0};
    auto saturation = [](const Rgb& p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}); };
    for (int px = x - 2; px <= x + 2; ++px)
        if (const Rgb p = PixelAt(*frame, px, y); saturation(p) > saturation(best)) best = p;
    return best;
}

// A run prepared and counting in: the pilot has not started the course yet.
void OpenCountingIn(RunSession& s, const AppOptions& options) {
    std::string error;
    ASSERT_TRUE(s.Open(options, &error)) << error;
    // IsInstanceExists comes before Instance for the battle, so the poll reads m_Player only once
    // there is a manager to ask.
    ASSERT_TRUE(s.Until([] { return OnScreen().grid && EnemyManager::IsInstanceExists() && BattleManager::IsInstanceExists() &&
                                    BattleManager::Instance().m_Player; }, 600));
    s.Frames(2);
    ASSERT_FALSE(BattleManager::Instance().IsGamePlaying()) << "still in the count-in";
}

TEST(PatternLinesTest, TheOverlaysAreASettingOfTheSessionThatAReplayReadsBack) {
    AppOptions options;
    options.run = true;
    options.overlays = true;
    const std::vector<std::string> settings = SessionSettings(options);
    EXPECT_NE(std::find(settings.begin(), settings.end(), "--overlays"), settings.end());
    std::vector<std::string> args;
    // The parser is given switches alone: each setting is cut at its first space, and one without
    // a space stays whole.
    for (const std::string& line : settings) args.push_back(line.substr(0, line.find(' ')));
    const ParsedOptions back = ParseOptions(args);
    ASSERT_TRUE(back.options) << back.error;
    EXPECT_TRUE(back.options->overlays);
    EXPECT_FALSE(ParseOptions({"--run"}).options->overlays);
}

TEST(PatternLinesTest, WithTheSwitchesOffNoLineIsMade) {
    AppOptions options = runtest::RunOptions("patternlines");
    RunSession s(options, Backend::Headless);
    OpenCountingIn(s, options);
    ASSERT_TRUE(s.Until([] { return BattleManager::Instance().IsGamePlaying(); }, 600));
    s.Frames(60);
    const Overlays o = OnScreen();
    ASSERT_NE(o.missile, nullptr);
    // The overlay components are there with the option off as well; what must be missing is their
    // lines.
    EXPECT_TRUE(o.missile->ListObj.empty());
    EXPECT_TRUE(o.grid->ListObj.empty());
    EXPECT_FALSE(o.grid->bMove);
}

TEST(PatternLinesTest, TheGridAndMissileHeightsAreDrawnStillInTheCountInThenScrollAndToggle) {
    AppOptions options = runtest::RunOptions("patternlines");
    options.overlays = true;
    options.seed = 3;
    RunSession s(options, Backend::Offscreen);
    OpenCountingIn(s, options);
    const Overlays o = OnScreen();
    // Twelve cells have thirteen edges, so the list begins with 13 rows, the top one at index 12,
    // and goes on with 1000 columns, column j at 13 + j.
    ASSERT_EQ(o.grid->ListObj.size(), 13u + 1000u);
    ASSERT_EQ(o.missile->ListObj.size(), 10u);
    const float cell = EnemyManager::Instance().fObstacleSize();
    auto column = [&](int j) { return o.grid->ListObj[13 + static_cast<size_t>(j)]; };

    struct ColumnCase {
        int j;
        engine::Color colour;
    };
    // Column 60 divides by ten too, so the sixtieth colour has to win over the tenth. Columns 11
    // and 999 divide by neither and keep the plain one.
    const ColumnCase columns[] = {{0, ToolObstacleLine::kSixtiethColumn},
                                  {10, ToolObstacleLine::kTenthColumn},
                                  {11, ToolObstacleLine::kColumn},
                                  {60, ToolObstacleLine::kSixtiethColumn},
                                  {999, ToolObstacleLine::kColumn}};
    for (const ColumnCase& c : columns) {
        const engine::LineRenderer* line = column(c.j);
        EXPECT_EQ(line->startColor, c.colour) << "column " << c.j;
        EXPECT_EQ(line->endColor, c.colour) << "column " << c.j;
        EXPECT_NEAR(line->GetPosition(0).x, static_cast<float>(c.j) * cell, 1e-3f) << "column " << c.j;
        EXPECT_NEAR(line->GetPosition(1).y - line->GetPosition(0).y, 12 * cell, 1e-3f) << "column " << c.j;
    }
    const engine::LineRenderer* topRow = o.grid->ListObj[12];
    // Rows rise from -3.6. With a cell of 0.6 units the top row stands at -3.6 + 7.2 = 3.6.
    EXPECT_NEAR(topRow->GetPosition(0).y, -3.6f + 12 * cell, 1e-3f);
    EXPECT_NEAR(topRow->GetPosition(1).x - topRow->GetPosition(0).x, 1000 * cell, 1e-2f);
    // The list does not start at height 0: its first line stands at height 10.
    EXPECT_NEAR(o.missile->ListObj[0]->GetPosition(0).y, EnemyManager::Instance().MissileHeight(10), 1e-4f);

    // Still while counting in: column 0 stands at the camera's middle, 60 pixels a cell.
    s.Frames(20);
    ASSERT_FALSE(BattleManager::Instance().IsGamePlaying());
    EXPECT_NEAR(column(0)->GetPosition(0).x, 0, 1e-4f) << "the grid stands during the count-in";
    engine::SurfacePtr frame = s.Picture("pattern_lines_count_in.png");
    ASSERT_NE(frame, nullptr);
    // Rows fall on multiples of 60 pixels here, so 270 is midway between those at 240 and 300.
    const int y = 270;  // between two row lines, clear of the count-in and the panels
    // One sample for each colour: column 0 at 640, column 1 at 640 + 60 = 700, and column 10 at
    // 640 + 600 = 1240.
    const Rgb blue = LineAt(frame, 640, y), red = LineAt(frame, 700, y), yellow = LineAt(frame, 1240, y);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 60);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);
    EXPECT_GT(yellow.r, 200);
    EXPECT_GT(yellow.g, 200);
    EXPECT_LT(yellow.b, 80);

    // Playing, the grid moves with the course; the overlay key hides and shows it.
    ASSERT_TRUE(s.Until([] { return BattleManager::Instance().IsGamePlaying(); }, 600));
    s.Frames(30);
    // The course runs to the left. The two checks after this one make sure the grid moves as one
    // piece, with its lines upright and a cell apart.
    EXPECT_LT(column(0)->GetPosition(0).x, -0.1f);
    EXPECT_NEAR(column(0)->GetPosition(1).x, column(0)->GetPosition(0).x, 1e-4f);
    EXPECT_NEAR(column(1)->GetPosition(0).x - column(0)->GetPosition(0).x, cell, 1e-3f);
    // The key goes in through the callback of Frame, so each press also plays one frame.
    auto pressOverlay = [&] {
        s.session.Frame(GameLoop::kFixedFrameTime,
                        [](engine::InputSystem& input) { input.Push({engine::InputKind::OverlayKey, 0, 0, 0}); });
    };
    pressOverlay();
    EXPECT_FALSE(o.grid->shown());
    EXPECT_FALSE(o.missile->shown());
    // Hiding switches the line objects off but leaves them in the lists, so the same column can
    // still be asked about here.
    EXPECT_FALSE(column(0)->gameObject().activeSelf());
    pressOverlay();
    EXPECT_TRUE(o.grid->shown());
    EXPECT_TRUE(o.missile->ListObj[9]->gameObject().activeSelf());

    // The director's release at the run's end takes the lines with it.
    EnemyManager::Instance().Release();
    EXPECT_TRUE(o.grid->ListObj.empty());
    EXPECT_TRUE(o.missile->ListObj.empty());
    EXPECT_FALSE(o.grid->bMove);
    // The lists have to be empty right after the release; the children are counted one frame
    // later.
    s.Frames(1);
    EXPECT_EQ(GameScreen::Instance()->MoveRect->transform().childCount(), 2) << "only the two line templates stay";
}

}  // namespace
}  // namespace zuli::app
