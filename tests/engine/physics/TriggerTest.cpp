/*
 * Checks who hears a trigger contact, on which step and how often, and that colliders cover the
 * points their settings promise. Most tests build objects with the fixture's helpers, move them by
 * velocity or Transform, step the engine and read the counts in each ContactLog. Those counts are
 * running totals, so a later check includes what came before. The shape tests ask colliders about
 * points instead, and the last test compares ways of moving a kinematic body, each in an engine of
 * its own.
 */
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using TriggerTest = PhysicsTest;

// The mover starts at x = -3 and travels at 5 units/s (0.1 per step) through a unit box at the
// origin; a 0.5 box overlaps it for about 15 steps.
struct PassCase {
    const char* name;
    // When false, the box is a collider without a body and triggerType is not used.
    bool triggerHasBody;
    RigidbodyType2D triggerType;
    RigidbodyType2D moverType;
    bool moverIsTrigger;  // the mover is the trigger, the box at the origin is solid
    // False for the rows where neither side is dynamic: Box2D makes no contact between two such
    // bodies.
    bool contacts;
};

const PassCase kPassCases[] = {
    {"dynamic through a collider without a body", false, RigidbodyType2D::Static, RigidbodyType2D::Dynamic,
     false, true},
    {"dynamic through a static body", true, RigidbodyType2D::Static, RigidbodyType2D::Dynamic, false, true},
    {"dynamic through a kinematic body", true, RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic, false,
     true},
    {"dynamic trigger over a solid static box", false, RigidbodyType2D::Static, RigidbodyType2D::Dynamic, true,
     true},
    {"kinematic through a static trigger", false, RigidbodyType2D::Static, RigidbodyType2D::Kinematic, false,
     false},
    {"kinematic through a kinematic trigger", true, RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic,
     false, false},
};

TEST_F(TriggerTest, BodyPassingThroughGetsOneEnterStaysAndOneExitOnBothSides) {
    for (const PassCase& c : kPassCases) {
        SCOPED_TRACE(c.name);
        // The box gets the opposite of the mover's trigger flag, so exactly one of the two is a
        // trigger.
        GameObject& box = c.triggerHasBody ? BoxBody("box", {0, 0}, c.triggerType, !c.moverIsTrigger)
                                           : StaticBox("box", {0, 0}, !c.moverIsTrigger);
        GameObject& mover = BoxBody("mover", {-3, 0}, c.moverType, c.moverIsTrigger, {0.5f, 0.5f});
        mover.GetComponent<Rigidbody2D>()->SetVelocity({5, 0});

        int stepsInside = 0;
        for (int i = 0; i < 60; ++i) {
            Step();
            const float x = mover.transform().position().x;
            // Half the box plus half the mover is 0.5 + 0.25 = 0.75, the distance at which they
            // begin to overlap.
            if (x > -0.75f && x < 0.75f) ++stepsInside;
        }
        // 60 steps of 0.1 carry it from -3 to 3 if nothing slows it.
        EXPECT_NEAR(mover.transform().position().x, 3.0f, 1e-3f) << "the trigger must not stop the mover";
        for (GameObject* g : {&box, &mover}) {
            const ContactLog& log = LogOf(*g);
            SCOPED_TRACE(g->name());
            EXPECT_EQ(log.triggerEnter, c.contacts ? 1 : 0);
            EXPECT_EQ(log.triggerExit, c.contacts ? 1 : 0);
            if (c.contacts) {
                // The first step inside is an enter and not a stay, hence the minus one. The
                // margin of one covers the steps where the edges just touch at 0.75.
                EXPECT_NEAR(log.triggerStay, stepsInside - 1, 1);
            } else {
                EXPECT_EQ(log.triggerStay, 0);
            }
            // A contact with a trigger must not be reported as a collision as well.
            EXPECT_EQ(log.collisionEnter + log.collisionExit, 0);
        }
        if (c.contacts) {
            EXPECT_EQ(LogOf(box).last, mover.GetComponent<Collider2D>());
            EXPECT_EQ(LogOf(mover).last, box.GetComponent<Collider2D>());
        }
        // All rows share one engine, so objects left behind would meet those of the next row.
        engine.Destroy(box);
        engine.Destroy(mover);
    }
}

// Some other component of the object, to see that every live one hears the contact.
class OtherLog : public ContactLog {};

TEST_F(TriggerTest, EveryLiveComponentOfBothObjectsAndTheBodyOfAChildColliderHearsIt) {
    StaticBox("trigger", {0, 0}, true);
    GameObject& trigger = *engine.Find("trigger");
    auto& triggerOther = trigger.AddComponent<OtherLog>();
    auto& switchedOff = trigger.AddComponent<OtherLog>();
    // A disabled component must hear nothing, though it sits on the same object as two that do.
    switchedOff.SetEnabled(false);

    // The body's collider sits on a child, as on actors whose look carries the shape.
    GameObject& actor = Object("actor", {0, 3});
    auto& rb = actor.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    actor.AddComponent<ContactLog>();
    GameObject& look = engine.CreateGameObject("look", &actor);
    auto& shape = look.AddComponent<CircleCollider2D>();
    shape.SetRadius(0.25f);
    auto& lookLog = look.AddComponent<ContactLog>();

    // The actor is still 3 above the trigger; this step ties the child's shape to the parent's
    // body before anything touches.
    Step();
    EXPECT_EQ(shape.attachedRigidbody(), &rb);
    // Only the parent is moved; the child's collider has to come along.
    actor.transform().SetPosition({0, 0, 0});
    Step();

    // Both components on the trigger, the one beside the body and the one beside the child's
    // collider: each must hear the enter once.
    const ContactLog* hearers[] = {&LogOf(trigger), &triggerOther, &LogOf(actor), &lookLog};
    for (const ContactLog* log : hearers) EXPECT_EQ(log->triggerEnter, 1);
    EXPECT_EQ(switchedOff.triggerEnter, 0);
    EXPECT_EQ(LogOf(trigger).last, &shape) << "the other side is the child's collider";
    EXPECT_EQ(LogOf(actor).last, trigger.GetComponent<Collider2D>());
}

TEST_F(TriggerTest, TriggerMovedOntoARestingBodyIsNoticed) {
    GameObject& resting = BoxBody("resting", {0, 0}, RigidbodyType2D::Dynamic);
    GameObject& trigger = StaticBox("trigger", {5, 0}, true);
    Step(30);  // long enough for Box2D to put a resting body to sleep, were sleeping on
    EXPECT_EQ(LogOf(resting).triggerEnter, 0);

    // Half a unit apart, two unit boxes overlap. The resting body has not moved, so the contact
    // must come from the trigger's move alone, and within one step.
    trigger.transform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(LogOf(resting).triggerEnter, 1);
    EXPECT_EQ(LogOf(trigger).triggerEnter, 1);

    trigger.transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(LogOf(resting).triggerExit, 1);
}

TEST_F(TriggerTest, CapsuleShapesFollowDirectionSizeAndOffset) {
    struct Case {
        CapsuleDirection2D direction;
        Vector2 size, offset;
        // Measured from the object's position, not from the capsule's centre. With the offset 0, 1
        // and height 1.73 the capsule spans y from 0.135 to 1.865, so 0.2 is inside and -0.1 is
        // outside.
        Vector2 inside[2];
        Vector2 outside[2];
    };
    // The diagonal points tell a capsule from a box. In the first case 0.45, 1.45 lies within the
    // 1 x 3 bounds but about 0.64 from the round end's centre, beyond its radius of 0.5.
    const Case cases[] = {
        // A vertical capsule 1 wide and 3 tall: round ends at y = +-1, radius 0.5.
        {CapsuleDirection2D::Vertical, {1, 3}, {0, 0}, {{0, 1.45f}, {0.45f, 0}}, {{0.45f, 1.45f}, {0.6f, 0}}},
        {CapsuleDirection2D::Horizontal, {3, 1}, {0, 0}, {{1.45f, 0}, {0, 0.45f}}, {{1.45f, 0.45f}, {0, 0.6f}}},
        {CapsuleDirection2D::Vertical, {0.69f, 1.73f}, {0, 1}, {{0, 1.8f}, {0, 0.2f}}, {{0, -0.1f}, {0.4f, 1}}},
        // No longer than wide: a circle.
        {CapsuleDirection2D::Vertical, {2, 1}, {0, 0}, {{0.9f, 0}, {0, 0.9f}}, {{0.75f, 0.75f}, {0, 1.1f}}},
    };
    for (const Case& c : cases) {
        // Placed away from the origin, so a shape that ignored its object's position would fail.
        GameObject& g = Object("capsule", {10, 10});
        auto& capsule = g.AddComponent<CapsuleCollider2D>();
        capsule.SetDirection(c.direction);
        capsule.SetSize(c.size);
        capsule.SetOffset(c.offset);
        Step();
        for (Vector2 p : c.inside)
            EXPECT_TRUE(capsule.OverlapPoint(Vector2{10, 10} + p)) << p.x << "," << p.y;
        for (Vector2 p : c.outside)
            EXPECT_FALSE(capsule.OverlapPoint(Vector2{10, 10} + p)) << p.x << "," << p.y;
        EXPECT_EQ(engine.physics().OverlapPoint(Vector2{10, 10} + c.inside[0]), &capsule);
        // The next capsule stands on the same spot, where the world query could otherwise find
        // this one.
        engine.Destroy(g);
    }
}

TEST_F(TriggerTest, ScaledObjectScalesItsShapes) {
    GameObject& g = Object("scaled", {0, 0});
    // The 2 x 2 box becomes 1 wide and 4 tall, reaching 0.5 to the side and 2 up.
    g.transform().SetLocalScale({0.5f, 2, 1});
    auto& box = g.AddComponent<BoxCollider2D>();
    box.SetSize({2, 2});
    Step();
    EXPECT_TRUE(box.OverlapPoint({0.45f, 1.9f}));
    EXPECT_FALSE(box.OverlapPoint({0.6f, 0}));

    // A scale changed after the shape was made must reshape it. Both points below would give the
    // opposite answer at the old scale.
    g.transform().SetLocalScale({1, 1, 1});
    Step();
    EXPECT_TRUE(box.OverlapPoint({0.9f, 0}));
    EXPECT_FALSE(box.OverlapPoint({0, 1.5f}));
}

// Far more pairs than the tracker starts with room for: each of 45 trigger bodies piled in
// one place meets the other 44 and the zone, 1,035 pairs in all.
TEST_F(TriggerTest, CrowdedPileEntersAndLeavesEveryPairOnce) {
    constexpr int kBodies = 45;
    GameObject& zone = StaticBox("zone", {0, 0}, true, {4, 4});
    std::vector<GameObject*> pile;
    // The outermost centres are 0.44 apart, less than the width of one box, so each body overlaps
    // all the others.
    for (int i = 0; i < kBodies; ++i) {
        GameObject& g = BoxBody("piled", {0.01f * static_cast<float>(i), 0}, RigidbodyType2D::Dynamic, true);
        pile.push_back(&g);
    }
    // The gap sets both the spacing and the height. At 0.01 the pile lies inside the zone; at 10
    // the unit boxes stand 10 apart and clear of it.
    const auto spread = [&](float gap) {
        for (int i = 0; i < kBodies; ++i)
            pile[static_cast<size_t>(i)]->transform().SetPosition({gap * static_cast<float>(i + 1), gap, 0});
    };
    // The second round shows that a pair which has parted can enter again, and again just once.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        spread(0.01f);
        // The second step must add no further enters for pairs already touching.
        Step(2);
        EXPECT_EQ(engine.physics().contactCount(), kBodies * (kBodies - 1) / 2 + kBodies);
        // Each body meets 44 others and the zone, so 45 enters a round.
        for (GameObject* g : pile) EXPECT_EQ(LogOf(*g).triggerEnter, round * kBodies);
        EXPECT_EQ(LogOf(zone).triggerEnter, round * kBodies);

        spread(10);
        Step();
        EXPECT_EQ(engine.physics().contactCount(), 0);
        for (GameObject* g : pile) EXPECT_EQ(LogOf(*g).triggerExit, round * kBodies);
    }
}

// A course actor: a kinematic trigger the game moves by its Transform, 0.1 a step, over a
// dynamic body at rest. Placed asleep it meets the body on the very steps it does placed
// awake; carried by a velocity it meets it a step later, and its Transform stays exactly where
// the game put it.
TEST_F(TriggerTest, AMovedKinematicTriggerMeetsTheBodyOnTheSameStepsAsleepOrAwake) {
    using Moves = PhysicsWorld::KinematicMoves;
    // Steps are -1 until the event is seen, which keeps a missing one apart from step 0.
    struct Seen {
        int enterStep = -1, exitStep = -1, stays = 0;
    };
    // Runs the same course under one way of moving, in a fresh engine, and returns when the
    // contact began and ended.
    const auto pass = [&](Moves moves) {
        Engine local;
        local.physics().kinematicMoves = moves;
        GameObject& body = local.CreateGameObject("body");
        auto& rb = body.AddComponent<Rigidbody2D>();
        rb.SetGravityScale(0);
        body.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
        GameObject& actor = local.CreateGameObject("actor");
        actor.transform().SetPosition({3, 0.2f, 0});
        auto& kinematic = actor.AddComponent<Rigidbody2D>();
        kinematic.SetBodyType(RigidbodyType2D::Kinematic);
        actor.AddComponent<BoxCollider2D>().SetIsTrigger(true);
        ContactLog& log = actor.AddComponent<ContactLog>();
        Seen seen;
        for (int step = 0; step < 60; ++step) {
            const Vector3 p = actor.transform().position();
            // Worked out from the step number and not from the last position, so rounding does not
            // build up from step to step.
            const Vector3 next{3 - 0.1f * static_cast<float>(step + 1), 0.2f, 0};
            actor.transform().SetPosition(next);
            local.Step(kStep);
            // Compared exactly: the step must not write a rounded or lagging pose back to the
            // Transform.
            EXPECT_EQ(actor.transform().position().x, next.x) << "step " << step << " from " << p.x;
            if (log.triggerEnter == 1 && seen.enterStep < 0) seen.enterStep = step;
            if (log.triggerExit == 1 && seen.exitStep < 0) seen.exitStep = step;
        }
        seen.stays = log.triggerStay;
        EXPECT_EQ(log.triggerEnter, 1);
        EXPECT_EQ(log.triggerExit, 1);
        EXPECT_EQ(body.transform().position().x, 0) << "a trigger does not push";
        return seen;
    };
    const Seen awake = pass(Moves::PlaceAwake), asleep = pass(Moves::PlaceAsleep), carried = pass(Moves::Carry);
    // An enter on step 0 would mean that the actor had started on the body.
    EXPECT_GT(awake.enterStep, 0);
    EXPECT_EQ(asleep.enterStep, awake.enterStep);
    EXPECT_EQ(asleep.exitStep, awake.exitStep);
    EXPECT_EQ(asleep.stays, awake.stays);
    // Enter and exit both shift by one step, so the contact lasts as long as when placed.
    EXPECT_EQ(carried.enterStep, awake.enterStep + 1);
    EXPECT_EQ(carried.exitStep, awake.exitStep + 1);
}

}  // namespace
}  // namespace physics_test
