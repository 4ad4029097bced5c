/*
 * Drops balls and bars onto floors and checks where they come to rest and which contact calls each
 * side gets. A ContactLog on the objects counts the calls and remembers the last other collider.
 * Tests that change the layer matrix case by case build an Engine for each case, because the
 * matrix belongs to the physics world and must not leak into the next one; the repeatability test
 * does so to start both runs alike. Solid pairs are expected to report an enter and an exit but no
 * stay.
 */
#include <cstring>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// A ball of radius 0.5 dropped from y = 2 onto a floor whose top is at y = 0.5.
class CollisionTest : public PhysicsTest {
protected:
    GameObject& Ball(Vector2 at = {0, 2}, int layer = 0) {
        GameObject& g = Object("ball", at);
        g.SetLayer(layer);
        // The gravity scale is left as a new Rigidbody2D has it, so the ball falls by itself.
        g.AddComponent<Rigidbody2D>();
        g.AddComponent<CircleCollider2D>().SetRadius(0.5f);
        g.AddComponent<ContactLog>();
        return g;
    }
    GameObject& Floor(int layer = 0) {
        GameObject& g = StaticBox("floor", {0, 0}, false, {10, 1});
        g.SetLayer(layer);
        return g;
    }
};

TEST_F(CollisionTest, BallLandsOnFloorOnceAndLeavesWhenLifted) {
    GameObject& floor = Floor();
    GameObject& ball = Ball();
    // Sixty steps of 0.02 s are 1.2 s, enough to fall the one unit and settle with the centre at
    // 0.5 + 0.5 = 1.
    Step(60);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f) << "rests on the floor";
    for (GameObject* g : {&floor, &ball}) {
        SCOPED_TRACE(g->name());
        EXPECT_EQ(LogOf(*g).collisionEnter, 1);
        EXPECT_EQ(LogOf(*g).collisionExit, 0);
        EXPECT_EQ(LogOf(*g).triggerEnter + LogOf(*g).triggerStay, 0) << "solid contacts have no stay";
    }

    ball.transform().SetPosition({0, 5, 0});  // a dynamic body goes where its Transform is put
    Step();
    EXPECT_EQ(LogOf(ball).collisionExit, 1);
    EXPECT_EQ(LogOf(floor).collisionExit, 1);
    EXPECT_NEAR(ball.transform().position().y, 5.0f, 0.05f);
}

TEST_F(CollisionTest, BallLandsOnKinematicPlatformAndRidesIt) {
    GameObject& platform = BoxBody("platform", {0, 0}, RigidbodyType2D::Kinematic, false, {10, 1});
    GameObject& ball = Ball();
    Step(60);
    EXPECT_EQ(LogOf(ball).collisionEnter, 1);
    EXPECT_EQ(LogOf(platform).collisionEnter, 1);

    platform.GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
    // Fifty steps at speed 1 lift the platform by 1, and the ball has to rise with it from 1 to 2
    // without once losing touch.
    Step(50);
    EXPECT_NEAR(platform.transform().position().y, 1.0f, 1e-3f) << "kinematic bodies write their pose back";
    EXPECT_NEAR(ball.transform().position().y, 2.0f, 0.05f) << "pushed up by the platform";
    EXPECT_EQ(LogOf(ball).collisionExit, 0);
}

TEST_F(CollisionTest, LayerMatrixDecidesWhetherBallAndFloorMeet) {
    struct Case {
        int ballLayer, floorLayer;
        int ignoreA, ignoreB;  // -1: nothing ignored
        bool meet;
    };
    // In the fourth case only layer 8 with itself is ignored, so 8 still meets 9. In the last,
    // layer 40 is read as 0 and falls under 0 ignoring itself.
    const Case cases[] = {
        {0, 0, -1, -1, true},
        {8, 9, 8, 9, false},
        {8, 9, 9, 8, false},  // the matrix is symmetric
        {8, 9, 8, 8, true},
        {9, 9, 9, 9, false},  // a layer can ignore itself
        {40, 0, 0, 0, false},  // out-of-range layers count as layer 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ballLayer << " on " << c.floorLayer);
        Engine local;
        PhysicsWorld& physics = local.physics();
        if (c.ignoreA >= 0) physics.IgnoreLayerCollision(c.ignoreA, c.ignoreB);
        GameObject& floor = local.CreateGameObject("floor");
        floor.SetLayer(c.floorLayer);
        floor.AddComponent<BoxCollider2D>().SetSize({10, 1});
        GameObject& ball = local.CreateGameObject("ball");
        ball.SetLayer(c.ballLayer);
        ball.transform().SetPosition({0, 2, 0});
        ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>();
        auto& log = ball.AddComponent<ContactLog>();
        for (int i = 0; i < 60; ++i) local.Step(kStep);
        EXPECT_EQ(log.collisionEnter, c.meet ? 1 : 0);
        // A ball that met the floor rests at about 1.0; one that did not is long below 0.9 after
        // 1.2 s.
        EXPECT_EQ(ball.transform().position().y > 0.9f, c.meet);
    }
}

TEST_F(CollisionTest, BadLayersAreRefusedAndLeaveTheMatrixAlone) {
    PhysicsWorld& physics = engine.physics();
    // Both calls pair a bad layer with 3, so row 3 is where a half-done change would show.
    physics.IgnoreLayerCollision(-1, 3);
    physics.IgnoreLayerCollision(3, 32);
    for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer)
        EXPECT_FALSE(physics.GetIgnoreLayerCollision(3, layer)) << layer;
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(-1, 3));
}

TEST_F(CollisionTest, IgnoringOrChangingLayerWhileTouchingEndsTheContact) {
    struct Case {
        const char* name;
        void (*change)(PhysicsWorld&, GameObject& ball);
    };
    const Case cases[] = {
        {"matrix changed", [](PhysicsWorld& p, GameObject&) { p.IgnoreLayerCollision(8, 9); }},
        {"ball moved to an ignored layer", [](PhysicsWorld& p, GameObject& ball) {
             // Changes nothing for the ball yet, which is still on layer 9; moving it to 10 is
             // what ends the contact.
             p.IgnoreLayerCollision(8, 10);
             ball.SetLayer(10);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine local;
        GameObject& floor = local.CreateGameObject("floor");
        floor.SetLayer(8);
        floor.AddComponent<BoxCollider2D>().SetSize({10, 1});
        auto& floorLog = floor.AddComponent<ContactLog>();
        GameObject& ball = local.CreateGameObject("ball");
        ball.SetLayer(9);
        ball.transform().SetPosition({0, 2, 0});
        ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>();
        auto& ballLog = ball.AddComponent<ContactLog>();
        for (int i = 0; i < 60; ++i) local.Step(kStep);
        ASSERT_EQ(ballLog.collisionEnter, 1);

        c.change(local.physics(), ball);
        // Box2D keeps a touching pair until its filter is checked again, so the change has to
        // bring that about; otherwise the ball would go on resting on the floor.
        for (int i = 0; i < 60; ++i) local.Step(kStep);
        EXPECT_EQ(ballLog.collisionExit, 1);
        EXPECT_EQ(floorLog.collisionExit, 1);
        EXPECT_EQ(ballLog.collisionEnter, 1);
        EXPECT_LT(ball.transform().position().y, 0.0f) << "falls through once ignored";
    }
}

TEST_F(CollisionTest, SolidBarsAtOffsetsCarryTheBody) {
    // As the player's two bars: solid boxes on the body's own object at offsets.
    GameObject& floor = Floor();
    GameObject& player = Object("player", {0, 3});
    player.AddComponent<Rigidbody2D>();
    auto& bottom = player.AddComponent<BoxCollider2D>();
    bottom.SetSize({3, 0.1f});
    bottom.SetOffset({0, 0.6f});
    auto& top = player.AddComponent<BoxCollider2D>();
    top.SetSize({3, 0.1f});
    top.SetOffset({0, 4.94f});
    player.AddComponent<ContactLog>();
    // The bar's lower edge is 0.6 - 0.05 = 0.55 above the origin, so at rest the origin is at 0.5
    // - 0.55 = -0.05. The top bar is far above and touches nothing, hence a single enter.
    Step(80);
    // The bottom bar (0.1 thick, 0.6 above the origin) rests on the floor's top at 0.5.
    EXPECT_NEAR(player.transform().position().y, 0.5f - 0.6f + 0.05f, 0.03f);
    EXPECT_EQ(LogOf(player).collisionEnter, 1);
    EXPECT_EQ(LogOf(floor).last, &bottom);
}

// Replays rest on this: the same scene stepped the same way gives the same poses, bit for bit,
// and the same contact calls in the same order.
TEST_F(CollisionTest, SameSceneSameStepsSameOutcome) {
    struct Run {
        std::vector<float> poses;
        std::vector<std::string> calls;
    };
    const auto play = [] {
        Run run;
        Engine local;
        GameObject& floor = local.CreateGameObject("floor");
        floor.AddComponent<BoxCollider2D>().SetSize({20, 1});
        floor.AddComponent<ContactLog>();
        std::vector<GameObject*> balls;
        for (int i = 0; i < 12; ++i) {
            GameObject& ball = local.CreateGameObject("ball" + std::to_string(i));
            // Ball 5, for one, starts at x = 1 * 0.7 - 1 = -0.3 and y = 2 + 5 * 0.6 = 5 and drifts
            // right at 1, while ball 4 has no drift and ball 6 goes left.
            ball.transform().SetPosition({static_cast<float>(i % 4) * 0.7f - 1, 2 + static_cast<float>(i) * 0.6f, 0});
            ball.AddComponent<Rigidbody2D>().SetVelocity({static_cast<float>(i % 3) - 1, 0});
            ball.AddComponent<CircleCollider2D>().SetRadius(0.3f);
            auto& log = ball.AddComponent<ContactLog>();
            log.onEnter = [&run, self = &ball](Collider2D& other) {
                run.calls.push_back(self->name() + ">" + other.gameObject().name());
            };
            balls.push_back(&ball);
        }
        for (int frame = 0; frame < 150; ++frame) {
            // Frames of 25, 15 and 15 ms do not line up with kStep, so repeatability is checked
            // with physics steps falling unevenly across frames.
            local.Step(frame % 3 == 0 ? 0.025f : 0.015f);
            for (GameObject* b : balls) {
                run.poses.push_back(b->transform().position().x);
                run.poses.push_back(b->transform().position().y);
            }
        }
        return run;
    };
    const Run first = play();
    const Run second = play();
    // Two empty lists would be equal as well, so there must be some calls.
    EXPECT_FALSE(first.calls.empty());
    EXPECT_EQ(first.calls, second.calls);
    ASSERT_EQ(first.poses.size(), second.poses.size());
    // Compares bytes, as == on floats would take 0 and -0 for the same.
    EXPECT_EQ(std::memcmp(first.poses.data(), second.poses.data(), first.poses.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace physics_test
