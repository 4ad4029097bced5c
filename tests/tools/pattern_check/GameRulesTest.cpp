/*
 * Puts real player and obstacle actors into an engine and compares them with the pattern check's
 * model of the same content, so that the check's verdicts rest on the game's own behaviour. The
 * fixture loads the shipped tables and derives the setup; each test then makes an actor, steps the
 * engine and asks the model for the same moment. Colliders are compared by probing points, and the
 * probe answers for the whole world, so actors are destroyed before the next one is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/PlayerMove.h"
#include "game/actors/PlayerObj.h"
#include "game/actors/PlayerRunLinks.h"
#include "game/actors/RegisterPlayerComponents.h"
#include "game/data/TableManager.h"
#include "game/run/EnemyManager.h"
#include "tools/pattern_check/PatternCheck.h"
#include "tests/support/TestPaths.h"

namespace zuli::patterns {
namespace {

using test::ContentDir;

// Handed to the player as its run links, so a hit the player reports becomes a number the test can
// read and reset.
class HitCounter : public PlayerRunLinks {
public:
    void PlayerHitinvincibility(float) override { ++hits; }
    int hits = 0;
};

// The shipped player and obstacle templates on a real engine, set up as a run sets them up,
// next to the check's model of the same content.
class GameRulesTest : public ::testing::Test {
protected:
    GameRulesTest() : assets(ContentDir()), controllers(&assets), loader(registry, &assets) {
        engine::RegisterEngineComponents(registry, controllers);
        RegisterPlayerComponents(registry);
        // A failed load turns into a null pointer here, so the error text is lost to whoever calls
        // this function.
        looks = [this](std::string_view path) -> engine::GameObject* {
            auto made = loader.Instantiate(engine, std::string(path));
            return made ? made.value() : nullptr;
        };
    }

    // The tables have to be loaded before MakeSetup reads them. A fatal failure here keeps the
    // test body from running, so the tests can use setup without checking it.
    void SetUp() override {
        const PatternSource source = FolderPatternSource(ContentDir());
        ASSERT_TRUE(tables.Load(source.tables)) << tables.LastError();
        std::string error;
        auto made = MakeSetup(tables, source, error);
        ASSERT_TRUE(made) << error;
        setup = *made;
    }

    // Brings a player into its in-game state in a fixed order: links and tables first, then the
    // actor, the lobby and game modes, and the start position. The closing step of zero seconds
    // lets the engine process the new object without moving time on.
    PlayerObj& MakePlayer() {
        auto made = loader.Instantiate(engine, "Prefab/Player/ZuliRuvo2");
        EXPECT_TRUE(made) << made.error();
        PlayerObj* player = made.value()->GetComponent<PlayerObj>();
        player->SetRun(&tables, nullptr, &links);
        player->LoadActor();
        player->SetLobbyPlayer();
        player->SetGamePlayer();
        player->SetStartPos();
        engine.Step(0);
        return *player;
    }

    // The obstacle's table row names its template, and the cell size comes from the same setup the
    // model uses, so both sides scale alike. The x and y given are not always where the actor ends
    // up: a type 1 rock stands one cell right of and below them.
    EnemyObj& MakeObstacle(int type, float x, float y) {
        engine::GameObject& g = engine.CreateGameObject("obstacle");
        EnemyObj& e = g.AddComponent<EnemyObj>();
        e.Looks = &looks;
        const std::string res = tables.obstacleList.GetRow(type)->res;
        e.LoadObstacleActor(type, {x, y, 0}, static_cast<float>(setup.grid.cell), "Prefab/Obstacle/" + res);
        return e;
    }

    // Whether any collider covers the point (each test has one actor in the world).
    bool Touches(Point p) {
        return engine.physics().OverlapPoint({static_cast<float>(p.x), static_cast<float>(p.y)}) != nullptr;
    }

    // Points just inside and just outside a capsule of the model.
    static std::vector<Point> Inside(const Capsule& c) {
        const Point mid{(c.a.x + c.b.x) / 2, (c.a.y + c.b.y) / 2};
        // Staying at 0.8 of the radius keeps rounding from deciding the result: with radius 0.5
        // the probes lie at most 0.4 from the core segment.
        const double in = c.radius * 0.8;
        return {c.a, c.b, mid, {mid.x + in, mid.y}, {mid.x, mid.y - in}, {c.a.x, c.a.y + in}};
    }
    static std::vector<Point> Outside(const Capsule& c) {
        const double dx = c.b.x - c.a.x, dy = c.b.y - c.a.y, len = std::hypot(dx, dy);
        // A circle has both ends in one point and so no direction; any unit axis will do, and a
        // fixed one avoids dividing by zero.
        const Point axis = len > 1e-9 ? Point{dx / len, dy / len} : Point{1, 0};
        const Point normal{-axis.y, axis.x};
        // For a core from (0, 0) to (2, 0) with radius 0.5 this is 0.53, which gives the probes
        // (2.53, 0), (-0.53, 0), (1, 0.53) and (1, -0.53).
        const double out = c.radius + 0.03;
        const Point mid{(c.a.x + c.b.x) / 2, (c.a.y + c.b.y) / 2};
        return {{c.b.x + axis.x * out, c.b.y + axis.y * out},
                {c.a.x - axis.x * out, c.a.y - axis.y * out},
                {mid.x + normal.x * out, mid.y + normal.y * out},
                {mid.x - normal.x * out, mid.y - normal.y * out}};
    }

    // Members are built in this order, whatever the initialiser list says: assets must exist
    // before controllers, and both assets and registry before loader.
    engine::Engine engine;
    engine::FolderAssetSource assets;
    engine::AnimatorControllerLoader controllers;
    engine::ComponentRegistry registry;
    engine::TemplateLoader loader;
    BaseObj::LookSource looks;
    TableManager tables;
    HitCounter links;
    CheckSetup setup;
};

// Feeds one script of presses to the real player and to the model, then compares height, speed and
// state after each step, so the first step that differs is the one reported.
TEST_F(GameRulesTest, FlightFollowsTheGameStepForStep) {
    // H held through the step, R released; from rest in mid-water, without a floor in reach.
    struct Case {
        const char* script;
        float stageSpeed;  // 0: a stage that leaves the movement speeds alone
    };
    const Case cases[] = {
        {"HHHHHHRRRRRRRRRRRRRRRRHHHHHHHH", 0},
        {"HRHRHRHRHHHHRRHRRRRRRRRRRRRRRRRRRRRRRRHHHH", 0},
        {"HHHRHHHRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRHRRRRH", 9.9f},
        {"RRRRRRRRRRHHHHHHHHHHHHHHHHHHHHHHHHHHRRRRRRR", 9.9f},
    };
    for (const Case& c : cases) {
        PlayerObj& player = MakePlayer();
        player.movement()->SetVariableMoveDownSpeed(c.stageSpeed);
        auto* body = player.gameObject().GetComponent<engine::Rigidbody2D>();
        // The speed is read back from the player, so the model gets the value the game really
        // holds. The limits of -1000 and 1000 keep the model's floor and ceiling out of play.
        const PlayerFlight flight(setup.player, Arena{-1000, 1000}, player.movement()->VariableMoveDownSpeed);
        FlightState model;
        model.y = player.transform().position().y;
        int step = 0;
        for (const char* p = c.script; *p; ++p, ++step) {
            const bool hold = *p == 'H';
            // A run of H is a single press: InputDown is called again only if the button no longer
            // counts as down. Input goes in before the step, because the model applies hold within
            // that same step.
            if (hold && !player.movement()->BtnDown()) player.InputDown();
            if (!hold) player.InputUp();
            engine.Step(PlayerFlight::kStep);
            model = flight.Step(model, hold);
            // A mismatch ends the test at once, since every later step builds on this one and
            // would only repeat the error.
            ASSERT_NEAR(body->position().y, model.y, 1e-4) << c.script << " step " << step;
            ASSERT_NEAR(body->velocity().y, model.vy, 1e-4) << c.script << " step " << step;
            ASSERT_EQ(player.State, model.state) << c.script << " step " << step;
        }
        engine.Destroy(player.gameObject());
        engine.Step(0);
    }
}

// Probes each shape of the player in turn. A point just outside one shape must be clear of the
// others too, because Touches accepts any collider.
TEST_F(GameRulesTest, PlayerShapesAreTheGamesColliders) {
    PlayerObj& player = MakePlayer();
    engine.Step(PlayerFlight::kStep);
    // Read after the step, so the model's shapes are laid out at the height the colliders have
    // now.
    const float y = player.gameObject().GetComponent<engine::Rigidbody2D>()->position().y;
    const PlayerFlight flight(setup.player, setup.arena, 0);
    EXPECT_NEAR(flight.X(), player.transform().position().x, 1e-6);
    for (const Capsule& shape : flight.Shapes(y)) {
        for (const Point& p : Inside(shape))
            EXPECT_TRUE(Touches(p)) << p.x << ", " << p.y;
        for (const Point& p : Outside(shape))
            EXPECT_FALSE(Touches(p)) << p.x << ", " << p.y;
    }
}

// Places each obstacle type alone in the same cell, once through the model and once as an actor,
// and probes the actor's collider with the model's capsule.
TEST_F(GameRulesTest, ObstacleShapesAreTheActorsTheGamePlaces) {
    const int slot = 5, column = 10;
    for (int type = 1; type <= 13; ++type) {
        obstacle_patternRow row;
        row.distance = column;
        row.ListSlot.push_back({slot, type});
        const std::vector<CourseObstacle> model =
            PlaceObstacles({row}, PatternLevel{0, 0, 1}, setup.grid, setup.run, setup.looks);
        ASSERT_EQ(model.size(), 1u) << "type " << type;
        EnemyObj& actor = MakeObstacle(type, static_cast<float>(setup.grid.cell * column),
                                       static_cast<float>(setup.grid.SlotY(slot)));
        engine.Step(PlayerFlight::kStep);
        // Run distance 0 at the spawn time itself: the course has not scrolled and a swinging type
        // has not begun to turn.
        const Capsule shape = model[0].At(0, model[0].spawnTime);
        for (const Point& p : Inside(shape))
            EXPECT_TRUE(Touches(p))
                << "type " << type << " at " << p.x << ", " << p.y;
        for (const Point& p : Outside(shape))
            EXPECT_FALSE(Touches(p))
                << "type " << type << " at " << p.x << ", " << p.y;
        engine.Destroy(actor.gameObject());
        engine.Step(0);
    }
}

TEST_F(GameRulesTest, TheShapesThatTakeHitsInTheGameTakeThemInTheCheck) {
    // A small rock on each shape in turn, clear of the other two.
    PlayerObj& player = MakePlayer();
    engine.Step(PlayerFlight::kStep);
    auto* body = player.gameObject().GetComponent<engine::Rigidbody2D>();
    // Without gravity or speed the player stays at this height, so the shapes computed once below
    // hold for every rock.
    body->SetGravityScale(0);
    body->SetVelocity({0, 0});
    const PlayerFlight flight(setup.player, setup.arena, 0);
    const auto shapes = flight.Shapes(body->position().y);
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Reset for each shape, after the previous rock has gone, so that its hits are not counted
        // again.
        links.hits = 0;
        const double c = setup.grid.cell;
        // A type 1 rock stands at (x + c, y - c); put its middle on the shape's middle.
        EnemyObj& rock = MakeObstacle(1, static_cast<float>(shapes[i].a.x - c), static_cast<float>(shapes[i].a.y + c));
        engine.Step(PlayerFlight::kStep);
        engine.Step(PlayerFlight::kStep);
        // The comparison works both ways: a shape that takes no hits must leave the counter at
        // zero.
        EXPECT_EQ(links.hits > 0, flight.TakesHits(i)) << "shape " << i << " at height " << shapes[i].a.y;
        engine.Destroy(rock.gameObject());
        engine.Step(0);
        engine.Step(PlayerFlight::kStep);
    }
}

// Twelve slots share the height, counted from the bottom edge. Centre -2 and height 6, for
// example, give a cell of 0.5 and a bottom at -5.
TEST_F(GameRulesTest, GridIsTheSpawnDirectors) {
    struct Case {
        float centerY, height;
    };
    for (const Case& c : {Case{0, 7.2f}, Case{1, 11}, Case{-2, 6}}) {
        EnemyManager& director = engine.CreateGameObject("enemies").AddComponent<EnemyManager>();
        director.SetMoveRect(c.centerY, c.height, 0);
        const CourseGrid grid{c.height / 12.0, c.centerY - c.height / 2.0};
        EXPECT_NEAR(grid.cell, director.fObstacleSize(), 1e-6);
        for (int slot = 0; slot < 12; ++slot) EXPECT_NEAR(grid.SlotY(slot), director.SlotY(slot), 1e-5) << slot;
        engine.Destroy(director.gameObject());
        engine.Step(0);
    }
}

}  // namespace
}  // namespace zuli::patterns
