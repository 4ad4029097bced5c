/*
 * Checks how a Rigidbody2D moves: under gravity, drag, forces and impulses, with simulation off or
 * time stopped, and when its Transform or its parent is moved by hand. Data goes both ways: a
 * Transform change is taken over by the body at the next step, and the body's pose is written back
 * to the Transform after it. Expected values are worked out from Box2D's step-by-step integration
 * and the fixed kStep, not from smooth motion. Loops over a table destroy their object at the end
 * of each turn, so that no body meets the one before it.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using BodyTest = PhysicsTest;

// Box2D integrates velocity first, then position: after n steps of dt under acceleration a,
// v = n a dt and the body has travelled a dt^2 n (n + 1) / 2.
float Travelled(float acceleration, int steps) {
    // With kStep = 0.02, fifty steps at acceleration 1 give 0.0004 * 2550 / 2 = 0.51, where the
    // smooth a t^2 / 2 gives 0.5; the tests' tolerance of 1e-3 would not forgive that gap.
    return acceleration * PhysicsTest::kStep * PhysicsTest::kStep * static_cast<float>(steps * (steps + 1)) / 2;
}

TEST_F(BodyTest, GravityScaleSetsTheFall) {
    const float scales[] = {0, 0.5f, 1, 2, -1};
    for (float scale : scales) {
        GameObject& g = BoxBody("faller", {0, 0}, RigidbodyType2D::Dynamic, false, {1, 1}, scale);
        Step(50);
        const float g0 = PhysicsWorld::kDefaultGravity.y;
        EXPECT_NEAR(g.transform().position().y, Travelled(g0 * scale, 50), 1e-3f) << scale;
        EXPECT_NEAR(g.GetComponent<Rigidbody2D>()->velocity().y, g0 * scale * 50 * kStep, 1e-3f) << scale;
        engine.Destroy(g);
    }
}

TEST_F(BodyTest, LinearDragSlowsAMovingBody) {
    struct Case {
        float drag;
        float speedAfterOneStep;
    };
    // Box2D damps by 1 / (1 + dt * drag) per step.
    const Case cases[] = {{0, 10}, {1, 10 / (1 + kStep)}, {5, 10 / (1 + 5 * kStep)}};
    // With a step of 0.02, drag 1 leaves 10 / 1.02 = 9.80 of the speed and drag 5 leaves 10 / 1.1
    // = 9.09, both within the very step that follows the setting.
    for (const Case& c : cases) {
        GameObject& g = BoxBody("slider", {0, 0}, RigidbodyType2D::Dynamic);
        auto& rb = *g.GetComponent<Rigidbody2D>();
        rb.SetDrag(c.drag);
        rb.SetVelocity({10, 0});
        Step();
        EXPECT_NEAR(rb.velocity().x, c.speedAfterOneStep, 1e-4f) << c.drag;
        engine.Destroy(g);
    }
}

TEST_F(BodyTest, AddForceActsOverTheNextStepOnlyAndImpulseAtOnce) {
    struct Case {
        ForceMode2D mode;
        RigidbodyType2D type;
        float mass;
        Vector2 force;
        Vector2 velocity;  // after the step, and after another step without a push
    };
    // A force gains force / mass * kStep, so 10 on mass 2 gives 5 * 0.02 = 0.1; an impulse gains
    // impulse / mass whole, so 2 on mass 4 gives 0.5. Kinematic and static bodies take neither.
    const Case cases[] = {
        {ForceMode2D::Force, RigidbodyType2D::Dynamic, 1, {0, 6}, {0, 6 * kStep}},
        {ForceMode2D::Force, RigidbodyType2D::Dynamic, 2, {10, 0}, {5 * kStep, 0}},
        {ForceMode2D::Impulse, RigidbodyType2D::Dynamic, 1, {0, 13}, {0, 13}},
        {ForceMode2D::Impulse, RigidbodyType2D::Dynamic, 4, {2, 0}, {0.5f, 0}},
        {ForceMode2D::Force, RigidbodyType2D::Kinematic, 1, {0, 6}, {0, 0}},
        {ForceMode2D::Impulse, RigidbodyType2D::Static, 1, {0, 6}, {0, 0}},
    };
    for (const Case& c : cases) {
        GameObject& g = BoxBody("pushed", {0, 0}, c.type);
        auto& rb = *g.GetComponent<Rigidbody2D>();
        rb.SetMass(c.mass);
        rb.AddForce(c.force, c.mode);
        Step();
        EXPECT_NEAR(rb.velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(rb.velocity().y, c.velocity.y, 1e-4f);
        Step();
        EXPECT_NEAR(rb.velocity().y, c.velocity.y, 1e-4f) << "the push does not repeat";
        engine.Destroy(g);
    }
}

TEST_F(BodyTest, ForcesAddedTogetherBeforeAStepSum) {
    GameObject& g = BoxBody("pushed", {0, 0}, RigidbodyType2D::Dynamic);
    auto& rb = *g.GetComponent<Rigidbody2D>();
    // Neither call replaces the one before: at mass 1 the two forces make 6 * 0.02 = 0.12 upward,
    // while the impulse is counted apart and gives its full 1 sideways.
    rb.AddForce({0, 3});
    rb.AddForce({0, 3});
    rb.AddForce({1, 0}, ForceMode2D::Impulse);
    Step();
    EXPECT_NEAR(rb.velocity().y, 6 * kStep, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-4f);
}

TEST_F(BodyTest, MassStaysWhatWasSetWhateverTheShapesAndRefusesNonPositive) {
    GameObject& g = BoxBody("heavy", {0, 0}, RigidbodyType2D::Dynamic, false, {4, 4});
    auto& rb = *g.GetComponent<Rigidbody2D>();
    rb.SetMass(2);
    // Box2D can work out a body's mass anew when a shape is added, so the 2 set above has to hold
    // against this large circle.
    g.AddComponent<CircleCollider2D>().SetRadius(3);
    rb.SetMass(0);
    rb.SetMass(-1);
    EXPECT_EQ(rb.mass(), 2);
    rb.AddForce({0, 2}, ForceMode2D::Impulse);
    Step();
    EXPECT_NEAR(rb.velocity().y, 1, 1e-4f);
}

TEST_F(BodyTest, NotSimulatedBodyHoldsStillAndTakesNoForces) {
    GameObject& g = BoxBody("held", {0, 0}, RigidbodyType2D::Dynamic, false, {1, 1}, 1);
    auto& rb = *g.GetComponent<Rigidbody2D>();
    rb.SetSimulated(false);
    // Must be dropped, not kept for later: at switch-on it would send the body up and spoil the
    // fall measured below.
    rb.AddForce({0, 100}, ForceMode2D::Impulse);
    Step(30);
    EXPECT_EQ(g.transform().position().y, 0);

    g.transform().SetPosition({3, 0, 0});  // as the lobby places its figure with physics off
    Step();
    EXPECT_EQ(rb.position().x, 3);
    rb.SetSimulated(true);
    Step(10);
    EXPECT_NEAR(g.transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(g.transform().position().y, Travelled(PhysicsWorld::kDefaultGravity.y, 10), 1e-3f)
        << "falls from rest; the refused impulse left nothing behind";
}

TEST_F(BodyTest, SimulatedOffEndsContactsAndOnBeginsThemAgain) {
    GameObject& trigger = StaticBox("trigger", {0, 0}, true, {3, 3});
    GameObject& body = BoxBody("body", {0, 0}, RigidbodyType2D::Dynamic);
    Step();
    ASSERT_EQ(LogOf(body).triggerEnter, 1);

    auto& rb = *body.GetComponent<Rigidbody2D>();
    rb.SetSimulated(false);
    EXPECT_EQ(LogOf(body).triggerExit, 1) << "at once";
    EXPECT_EQ(LogOf(trigger).triggerExit, 1);
    const int stays = LogOf(trigger).triggerStay;
    Step(5);
    EXPECT_EQ(LogOf(trigger).triggerStay, stays);
    EXPECT_EQ(LogOf(trigger).triggerEnter, 1);

    rb.SetSimulated(true);
    Step();
    EXPECT_EQ(LogOf(trigger).triggerEnter, 2);
    EXPECT_EQ(LogOf(body).triggerEnter, 2);
}

TEST_F(BodyTest, TimeScaleZeroHoldsBodiesAndContacts) {
    GameObject& trigger = StaticBox("trigger", {0, 0}, true, {3, 3});
    GameObject& faller = BoxBody("faller", {0, 0}, RigidbodyType2D::Dynamic, false, {1, 1}, 1);
    GameObject& mover = BoxBody("mover", {5, 5}, RigidbodyType2D::Kinematic);
    mover.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    Step();
    const Vector3 fallerAt = faller.transform().position();
    const Vector3 moverAt = mover.transform().position();
    const int stays = LogOf(trigger).triggerStay;

    engine.time().SetTimeScale(0);
    faller.GetComponent<Rigidbody2D>()->AddForce({0, 50});
    // The engine still runs fifty frames, but no physics step falls into them, and the force of 50
    // has to stay pending.
    Step(50);
    EXPECT_EQ(faller.transform().position(), fallerAt);
    EXPECT_EQ(mover.transform().position(), moverAt);
    EXPECT_EQ(LogOf(trigger).triggerStay, stays) << "no steps, no stays";
    EXPECT_EQ(LogOf(trigger).triggerExit, 0);

    engine.time().SetTimeScale(1);
    Step();
    EXPECT_GT(faller.GetComponent<Rigidbody2D>()->velocity().y, 0) << "the force waited for the next step";
    // Just one step's travel, 1 * 0.02: the time that passed at scale 0 is not made up for.
    EXPECT_NEAR(mover.transform().position().x, moverAt.x + kStep, 1e-4f);
}

TEST_F(BodyTest, MovingTheTransformMovesTheBodyOfEveryKind) {
    const RigidbodyType2D types[] = {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic,
                                     RigidbodyType2D::Static};
    for (RigidbodyType2D type : types) {
        GameObject& g = BoxBody("moved", {0, 0}, type);
        auto& rb = *g.GetComponent<Rigidbody2D>();
        // Settles the body at the origin first, so that the move below is a change it has to take
        // over from the Transform.
        Step();
        g.transform().SetPosition({2, 3, 7});
        g.transform().SetRotationZ(90);
        Step();
        EXPECT_NEAR(rb.position().x, 2, 1e-4f);
        EXPECT_NEAR(rb.position().y, 3, 1e-4f);
        EXPECT_NEAR(rb.rotation(), 90, 1e-3f);
        EXPECT_EQ(g.transform().position().z, 7) << "depth is the game's, not the body's";
        // A quarter turn leaves a square covering the same ground, so 0.45 from the centre is
        // still inside.
        EXPECT_TRUE(g.GetComponent<Collider2D>()->OverlapPoint({2.45f, 3.45f}));
        EXPECT_FALSE(g.GetComponent<Collider2D>()->OverlapPoint({0, 0}));
        engine.Destroy(g);
    }
}

TEST_F(BodyTest, BodyOfAMovedParentFollowsAndWritesBackIntoTheParentSpace) {
    GameObject& parent = Object("course", {0, 0});
    GameObject& child = engine.CreateGameObject("actor", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    auto& rb = child.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    child.AddComponent<BoxCollider2D>();

    // Only the parent moves, yet the child's world place changes to -4 + 1 = -3, and the body must
    // follow it there.
    parent.transform().SetPosition({-4, 0, 0});
    Step();
    EXPECT_NEAR(rb.position().x, -3, 1e-4f);

    // Ten steps at 5 travel 5 * 0.2 = 1: from -3 to -2 in the world, which is 2 in the space of a
    // parent at -4.
    rb.SetVelocity({5, 0});
    Step(10);
    EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-3f);
    EXPECT_NEAR(child.transform().position().x, -2, 1e-3f);
}

TEST_F(BodyTest, KinematicMovePositionTravelsForOneStepAndPushes) {
    GameObject& pusher = BoxBody("pusher", {0, 0}, RigidbodyType2D::Kinematic);
    // The boxes' faces start 0.2 apart and the pusher travels 0.5, so it meets the crate on the
    // way.
    GameObject& crate = BoxBody("crate", {1.2f, 0}, RigidbodyType2D::Dynamic);
    auto& rb = *pusher.GetComponent<Rigidbody2D>();
    rb.SetVelocity({0, 0.5f});
    for (int i = 1; i <= 10; ++i) {
        // Each target is 0.05 ahead, so the step travels at 0.05 / 0.02 = 2.5 in place of the
        // velocity set above.
        rb.MovePosition({0.05f * static_cast<float>(i), 0});
        Step();
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0.5f, 1e-4f) << "its own velocity is back after each move";
    EXPECT_GT(crate.transform().position().x, 1.2f) << "a move is travel, so it pushes";
    EXPECT_EQ(LogOf(crate).collisionEnter, 1);

    rb.MovePosition({40, 0});  // too far for one step: placed there
    // Box2D limits how far a body can travel in one step, so this distance could not be covered as
    // velocity.
    Step();
    EXPECT_NEAR(pusher.transform().position().x, 40, 1e-3f);
}

TEST_F(BodyTest, BodyTypeChangesTakeEffect) {
    GameObject& g = BoxBody("changing", {0, 0}, RigidbodyType2D::Kinematic, false, {1, 1}, 1);
    auto& rb = *g.GetComponent<Rigidbody2D>();
    Step(10);
    EXPECT_EQ(g.transform().position().y, 0) << "kinematic bodies ignore gravity";
    rb.SetBodyType(RigidbodyType2D::Dynamic);
    Step(10);
    EXPECT_LT(g.transform().position().y, 0);
    rb.SetBodyType(RigidbodyType2D::Static);
    const float y = g.transform().position().y;
    rb.SetVelocity({3, 3});
    Step(10);
    EXPECT_EQ(g.transform().position().y, y);
}

TEST_F(BodyTest, ColliderAddedBeforeItsBodyMovesOntoIt) {
    GameObject& g = Object("late", {0, 3});
    auto& box = g.AddComponent<BoxCollider2D>();
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    auto& rb = g.AddComponent<Rigidbody2D>();
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    EXPECT_EQ(engine.physics().bodyCount(), 1) << "the collider's own static body went";

    // Disabling the body must not take the collider out of the world: it goes on alone at the same
    // place, and the count stays at 1.
    rb.SetEnabled(false);
    Step();
    EXPECT_EQ(box.attachedRigidbody(), nullptr) << "back on a static body of its own";
    EXPECT_TRUE(box.OverlapPoint({0, 3}));
    EXPECT_EQ(engine.physics().bodyCount(), 1);
}

}  // namespace
}  // namespace physics_test
