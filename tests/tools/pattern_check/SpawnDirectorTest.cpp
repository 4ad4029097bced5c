/*
 * Lets the game's spawn director run a crafted pattern frame by frame and checks that its
 * obstacles end up where the check's model puts them. A clock component advances distance and time
 * after each frame, the director loads and moves its actors, and the model is asked once, for the
 * final distance and time. Tables, setup and wiring must all be in place before the first step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/IRunPlayer.h"
#include "game/data/TableManager.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "game/run/EnemyManager.h"
#include "tools/pattern_check/PatternCheck.h"
#include "tests/support/TestPaths.h"

namespace zuli::patterns {
namespace {

using test::ContentDir;

// Runs the course as the run controller does each frame, after the actors have moved.
class CourseClock : public engine::Component {
public:
    // Distance and time move on together by one frame, and the director is given the time that
    // already includes it. The pointers are not owned and must be set before the engine's first
    // step.
    void LateUpdate() override {
        battle->fCurrentDistance += speed * frame;
        time += frame;
        enemies->SetTime(time);
    }
    BattleManager* battle = nullptr;
    EnemyManager* enemies = nullptr;
    float speed = 0, frame = 0, time = 0;
};

// The real spawn director runs a pattern at the top speed, frame by frame; where its actors
// stand, and how far the anchors have swung, is where the check puts them.
TEST(SpawnDirectorTest, PlacesAndSwingsTheObstaclesWhereTheCheckDoes) {
    engine::Engine engine;
    engine::FolderAssetSource assets(ContentDir());
    engine::AnimatorControllerLoader controllers(&assets);
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry, controllers);
    engine::TemplateLoader loader(registry, &assets);

    TableManager tables;
    const PatternSource source = FolderPatternSource(ContentDir());
    ASSERT_TRUE(tables.obstacleList.SetRow(*source.tables("Tables/obstacleFile.txt")).IsOk());
    // A single speed row starting at 0 makes the run go at its top speed from the first frame,
    // which is what the model assumes.
    ASSERT_TRUE(tables.speedlist.SetRow("1,0,0,9.9\n").IsOk());
    ASSERT_TRUE(tables.obstacleLevelList.SetRow("1,0,300,1,1,10\n").IsOk());
    // Six rows put an obstacle in one of the twelve slots; the second row leaves them all empty
    // and fills only the field behind them. The columns fall into all three chunks of the 300-cell
    // level: 30 and 35, then 120 to 150, then 230 and 260.
    ASSERT_TRUE(tables.obstaclePatternList
                    .SetRow("1,1,30,,,,1,,,,,,,,,0\n"
                            "2,1,35,,,,,,,,,,,,,41\n"
                            "3,1,120,,,,,,,,,11,,,,0\n"
                            "4,1,140,,,,,,,3,,,,,,0\n"
                            "5,1,150,,,,,,,,,,,,12,0\n"
                            "6,1,230,,,,,,,,,,,11,,0\n"
                            "7,1,260,,,,,,13,,,,,,,0\n")
                    .IsOk());
    std::string error;
    const std::optional<CheckSetup> setup = MakeSetup(tables, source, error);
    ASSERT_TRUE(setup) << error;
    const float speed = static_cast<float>(setup->run.speed), frame = static_cast<float>(setup->run.frameTime);

    IRunPlayer player;
    auto* battle = &engine.CreateGameObject("battle").AddComponent<BattleManager>();
    auto* distance = &engine.CreateGameObject("distance").AddComponent<DistanceSystem>();
    auto* enemies = &engine.CreateGameObject("enemies").AddComponent<EnemyManager>();
    distance->Battle = battle;
    battle->m_Player = &player;
    battle->m_WidthLeft = -1000;
    battle->m_WidthRight = 8;
    battle->m_GamePlaying = true;
    battle->objectSpeed = speed;
    // The looks function holds engine and loader by reference, so both have to live as long as the
    // director uses it.
    enemies->Wire({.tables = tables,
                   .battle = *battle,
                   .distance = distance,
                   .looks = [&](std::string_view path) -> engine::GameObject* {
                       auto made = loader.Instantiate(engine, std::string(path));
                       return made ? made.value() : nullptr;
                   }});
    // Twelve slots in a height of 7.2 make cells of 0.6. The model's positions come from
    // setup->grid, so the two must agree for the heights to match.
    enemies->SetMoveRect(0, 7.2f, 0);
    // The model holds course obstacles only, so the director's other patterns are switched off.
    enemies->MissilePattern = enemies->FriendPattern = false;
    auto& clock = engine.CreateGameObject("clock").AddComponent<CourseClock>();
    clock.battle = battle;
    clock.enemies = enemies;
    clock.speed = speed;
    clock.frame = frame;
    enemies->Initialize(&player);
    enemies->StartMissilePattern(0);
    enemies->SetObstaclePattern();

    // Base 0, first chunk 0 and three chunks, to match the level row of 300 cells above.
    const std::vector<CourseObstacle> model = PlaceObstacles(*tables.obstaclePatternList.GetObstaclePatternIdx(1),
                                                             PatternLevel{0, 0, 3}, setup->grid, setup->run,
                                                             setup->looks);
    ASSERT_EQ(model.size(), 6u) << "the coin is not an obstacle";
    const int frames = 620;  // past the load of the last chunk
    for (int i = 0; i < frames; ++i) engine.Step(frame);
    // The distance is the sum the game built up frame by frame, so rounding in that sum affects
    // both sides alike. The time is computed directly from the number of frames.
    const double runDistance = battle->fCurrentDistance, runTime = frames * setup->run.frameTime;
    for (const CourseObstacle& o : model) {
        const EnemyObj* actor = nullptr;
        const Capsule expected = o.At(runDistance, runTime);
        for (const EnemyObj* e : enemies->EnemyObjList) {
            // The type alone does not identify an actor, as type 11 stands at columns 120 and 230;
            // the x window of 0.5 tells them apart. Obstacles already passed must still be listed
            // and idle too, or the assertion below fails.
            if (static_cast<int>(e->m_ObjType) != o.type || e->State != EnemyObj::EnemyState::Idle) continue;
            if (std::fabs(e->transform().position().x - (o.x - runDistance)) < 0.5) actor = e;
        }
        ASSERT_NE(actor, nullptr) << "column " << o.column;
        // The course scrolls left, so an obstacle's place on screen is its course position less
        // the distance run. This tolerance is twenty times the one for y, which does not change
        // with the scrolling.
        EXPECT_NEAR(actor->transform().position().x, o.x - runDistance, 2e-3) << "column " << o.column;
        EXPECT_NEAR(actor->transform().position().y, o.y, 1e-4) << "column " << o.column;
        if (o.swings) {
            EXPECT_NEAR(actor->transform().rotationZ(), o.TurnAt(runTime), 0.5) << "column " << o.column;
        }
        EXPECT_GT(expected.radius, 0);
    }
}

}  // namespace
}  // namespace zuli::patterns
