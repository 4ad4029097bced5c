/*
 * Plays scripted scenes twice, in two engines that differ only in kinematicMoves, and compares
 * them step by step. Play puts a dynamic body at the origin and a kinematic trigger elsewhere,
 * lets the case's script move them before each engine step, and notes contacts and pose after it.
 * The test asks for equal lists, and also that parking did happen in the one run and not in the
 * other.
 */
#include <functional>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Kinematic triggers moved by the game far from the dynamic body are parked, not placed; a
// body parked or placed must meet the dynamic body on the same steps and read back the same
// pose. Each case plays one script in two worlds, placing every move and parking far ones.
struct ParkCase {
    const char* name;
    Vector2 actorAt;
    // In degrees, about the z axis.
    float actorTurn;
    Vector2 actorSize;
    Vector2 bodyVelocity;  // the dynamic body starts at the origin
    // Called before each engine step, so that step already works with the moved transforms.
    std::function<void(int step, Transform& actor, Transform& body)> script;
    int steps;
    // Enters expected over the whole run. A 0 marks a case where the actor has left, so only a
    // stale box at its old place could be met.
    int enters;
};

// The counts are running totals and the comparison is exact, so a contact one step late or a
// slightly different pose makes two runs differ.
struct StepSeen {
    int enters, exits;
    float x, y, turn;
    bool operator==(const StepSeen&) const = default;
};

struct Played {
    std::vector<StepSeen> steps;
    // True once any step has ended with a parked body.
    bool parked = false;
    bool queryHit = false;
};

Played Play(const ParkCase& c, PhysicsWorld::KinematicMoves moves) {
    Engine engine;
    engine.physics().kinematicMoves = moves;
    GameObject& body = engine.CreateGameObject("body");
    auto& dynamic = body.AddComponent<Rigidbody2D>();
    dynamic.SetGravityScale(0);
    dynamic.SetVelocity(c.bodyVelocity);
    body.AddComponent<BoxCollider2D>();
    GameObject& actor = engine.CreateGameObject("actor");
    actor.transform().SetPosition(c.actorAt);
    actor.transform().SetRotationZ(c.actorTurn);
    auto& kinematic = actor.AddComponent<Rigidbody2D>();
    kinematic.SetBodyType(RigidbodyType2D::Kinematic);
    auto& box = actor.AddComponent<BoxCollider2D>();
    box.SetSize(c.actorSize);
    box.SetIsTrigger(true);
    ContactLog& log = actor.AddComponent<ContactLog>();
    Played played;
    for (int step = 0; step < c.steps; ++step) {
        c.script(step, actor.transform(), body.transform());
        engine.Step(PhysicsTest::kStep);
        played.parked = played.parked || engine.physics().parkedCount() > 0;
        const Vector2 at = kinematic.position();
        // The pose is read from the Rigidbody2D and not the Transform, so a parked body that
        // reported its old place would be caught.
        played.steps.push_back({log.triggerEnter, log.triggerExit, at.x, at.y, kinematic.rotation()});
    }
    played.queryHit = engine.physics().OverlapPoint(actor.transform().position().xy()) == &box;
    return played;
}

const ParkCase kParkCases[] = {
    {"an actor scrolling through the body", {6, 0.2f}, 0, {0.5f, 0.5f}, {},
     [](int, Transform& a, Transform&) { a.SetPosition(a.position() - Vector3{0.15f, 0, 0}); }, 90, 1},
    {"the body swimming to where a parked actor was left", {4, 0}, 0, {0.5f, 0.5f}, {5, 0},
     [](int, Transform& a, Transform&) { a.SetPosition(a.position() + Vector3{0, 0.4f, 0}); }, 60, 0},
    {"the game moving the body to where a parked actor was left", {4, 0}, 0, {0.5f, 0.5f}, {},
     [](int step, Transform& a, Transform& b) {
         a.SetPosition(a.position() + Vector3{0, 0.4f, 0});
         // By now the actor has moved 21 times, to y = 8.4, so the body lands on an empty place.
         if (step == 20) b.SetPosition({4, 0, 0});
     },
     30, 0},
    {"the body scaled up to where a parked actor was left", {4, 0}, 0, {0.5f, 0.5f}, {},
     [](int step, Transform& a, Transform& b) {
         a.SetPosition(a.position() + Vector3{0, 0.4f, 0});
         // The stretch reaches out along x toward the actor's old place at x = 4, while the actor
         // itself is 11 * 0.4 = 4.4 up.
         if (step == 10) b.SetLocalScale({8.5f, 1, 1});
     },
     20, 0},
    {"an actor jumping onto the body in one step", {8, 0}, 0, {0.5f, 0.5f}, {},
     [](int step, Transform& a, Transform&) { a.SetPosition(step < 10 ? a.position() + Vector3{0.1f, 0, 0} : Vector3{}); },
     20, 1},
    {"a long actor turned until it reaches the body", {4.6f, 0}, 90, {8, 0.2f}, {},
     [](int step, Transform& a, Transform&) {
         a.SetPosition(a.position() - Vector3{0.01f, 0, 0});
         // Nine turns of 10 degrees lay the upright actor flat. Its centre is then still at x =
         // 4.41, but its half length of 4 brings the near end to 0.41, so distance between centres
         // alone cannot decide what is far.
         if (step >= 10 && step < 19) a.SetRotationZ(a.rotationZ() - 10);
     },
     40, 1},
};

TEST(ParkedBodyTest, AParkedKinematicTriggerMeetsTheBodyOnTheStepsAPlacedOneDoes) {
    using Moves = PhysicsWorld::KinematicMoves;
    for (const ParkCase& c : kParkCases) {
        SCOPED_TRACE(c.name);
        const Played placed = Play(c, Moves::PlaceAsleep), parked = Play(c, Moves::PlaceNear);
        EXPECT_FALSE(placed.parked);
        EXPECT_TRUE(parked.parked) << "never parked: the case shows nothing";
        // Only the placed run is held against the table; the next check ties the parked run to it.
        EXPECT_EQ(placed.steps.back().enters, c.enters);
        EXPECT_EQ(parked.steps, placed.steps);
        EXPECT_TRUE(placed.queryHit);
        EXPECT_TRUE(parked.queryHit) << "a query finds the actor where the game put it";
    }
}

}  // namespace
}  // namespace physics_test
