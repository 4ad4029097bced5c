/*
 * Asks the physics world which collider lies under a point or a turned box, and checks the answers
 * against known layouts. Queries read the state left by the last step, so the tests step after
 * placing or moving objects and before asking. The last test instead creates an object during a
 * contact call and follows it into the next step.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, OverlapsFindCollidersOnTheMaskedLayersOnly) {
    GameObject& solid = StaticBox("solid", {0, 0}, false, {2, 2});
    GameObject& trigger = StaticBox("trigger", {5, 0}, true, {2, 2});
    trigger.SetLayer(9);
    // Brings both boxes and the layer change into the world before the first query.
    Step();
    Collider2D* solidShape = solid.GetComponent<Collider2D>();
    Collider2D* triggerShape = trigger.GetComponent<Collider2D>();

    struct Case {
        Vector2 point;
        uint32_t mask;
        Collider2D* hit;
    };
    // The solid box spans -1 to 1, so x = 0.9 hits and 1.1 misses. Bit 9 of the mask stands for
    // layer 9: alone it leaves just the trigger, inverted it hides it.
    const Case points[] = {
        {{0.9f, 0.9f}, PhysicsWorld::kAllLayers, solidShape},
        {{1.1f, 0}, PhysicsWorld::kAllLayers, nullptr},
        {{5, 0}, PhysicsWorld::kAllLayers, triggerShape},  // triggers count
        {{5, 0}, 1u << 9, triggerShape},
        {{5, 0}, ~(1u << 9), nullptr},
        {{0, 0}, 1u << 9, nullptr},
    };
    for (const Case& c : points)
        EXPECT_EQ(engine.physics().OverlapPoint(c.point, c.mask), c.hit) << c.point.x << "," << c.point.y;

    struct BoxCase {
        Vector2 center, size;
        float angle;
        Collider2D* hit;
    };
    // Sizes are full widths and angles are degrees. The slanted box at 1.5, 1.5 reaches 1 unit
    // along its diagonal, to about 0.79, 0.79, which is inside the solid box's corner at 1, 1.
    const BoxCase boxes[] = {
        {{2.4f, 0}, {2, 1}, 0, nullptr},         // reaches 1.4 to 3.4: between the two
        {{2.4f, 0}, {3, 1}, 0, solidShape},      // reaches 0.9
        {{2.5f, 0}, {4, 0.2f}, 90, nullptr},     // stood up between them
        {{1.5f, 1.5f}, {2, 0.2f}, 45, solidShape},  // across the solid box's corner
        {{2.5f, 3}, {4, 0.2f}, 45, nullptr},     // the same slant, above both
        {{5, 1.5f}, {1, 2}, 0, triggerShape},
    };
    for (const BoxCase& c : boxes)
        EXPECT_EQ(engine.physics().OverlapBox(c.center, c.size, c.angle), c.hit) << c.center.x << " " << c.angle;
}

TEST_F(QueryTest, QueriesUseWhereTheLastStepLeftThings) {
    GameObject& g = StaticBox("moved", {0, 0}, false);
    Step();
    g.transform().SetPosition({3, 0, 0});
    EXPECT_NE(engine.physics().OverlapPoint({0, 0}), nullptr) << "not yet stepped";
    Step();
    EXPECT_EQ(engine.physics().OverlapPoint({0, 0}), nullptr);
    EXPECT_NE(engine.physics().OverlapPoint({3, 0}), nullptr);
}

TEST_F(QueryTest, ObjectMadeInsideAContactCallJoinsTheWorld) {
    StaticBox("trigger", {0, 0}, true, {2, 2});
    GameObject& swimmer = BoxBody("swimmer", {0, 0}, RigidbodyType2D::Dynamic);
    GameObject* spawned = nullptr;
    LogOf(swimmer).onEnter = [&](Collider2D&) {
        // The swimmer's later collision with the copy calls this again; without the guard it would
        // spawn another.
        if (spawned) return;
        // A copy with a body of its own, made in the middle of the contact calls.
        spawned = &engine.Instantiate(swimmer);
        spawned->transform().SetPosition({0, 0.2f, 0});
    };
    Step();
    ASSERT_NE(spawned, nullptr);
    // The bodiless trigger counts too, through its own static body, beside the swimmer and the
    // copy.
    EXPECT_EQ(engine.physics().bodyCount(), 3);
    // The copy sits 0.2 above the swimmer inside the trigger, so this step brings it one trigger
    // enter and one collision.
    Step();
    EXPECT_EQ(LogOf(*spawned).triggerEnter, 2) << "its counts were copied (1) and it met the trigger";
    EXPECT_EQ(LogOf(*spawned).collisionEnter, 1) << "and the swimmer";
    EXPECT_EQ(LogOf(swimmer).collisionEnter, 1);
    EXPECT_EQ(LogOf(swimmer).triggerEnter, 1);
}

}  // namespace
}  // namespace physics_test
