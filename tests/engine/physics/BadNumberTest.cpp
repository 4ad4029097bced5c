/*
 * Spoils one object at a time with NaN or infinity, through its Transform, its colliders or its
 * Rigidbody2D, and checks that the physics logs the value and keeps stepping. The fixture turns
 * the engine's log into a list of lines, which the tests read to see that a warning came and how
 * often. A sound ball falling beside the spoiled object shows whether the rest of the world still
 * works. Gravity and a repaired scale have tests of their own.
 */
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A NaN from a tween or a division by zero must not reach Box2D, whose checks would end the
// program and whose bodies would carry the NaN on to everything they touch.
class BadNumberTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The level is ignored, so every line counts, and a test that expects one warning also
        // expects no other line.
        engine.log().SetSink([this](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    }
    std::vector<std::string> warnings;
};

TEST_F(BadNumberTest, BadValuesAreRefusedOrMendedAndTheWorldCarriesOn) {
    struct Case {
        const char* name;
        void (*spoil)(GameObject& g);
    };
    const Case cases[] = {
        {"scale NaN", [](GameObject& g) { g.transform().SetLocalScale({kNaN, 1, 1}); }},
        {"scale infinite", [](GameObject& g) { g.transform().SetLocalScale({kInf, kInf, 1}); }},
        {"size NaN", [](GameObject& g) { g.GetComponent<BoxCollider2D>()->SetSize({kNaN, 1}); }},
        {"offset infinite", [](GameObject& g) { g.GetComponent<BoxCollider2D>()->SetOffset({kInf, 0}); }},
        {"radius NaN", [](GameObject& g) { g.GetComponent<CircleCollider2D>()->SetRadius(kNaN); }},
        {"capsule size NaN", [](GameObject& g) { g.GetComponent<CapsuleCollider2D>()->SetSize({1, kNaN}); }},
        {"position NaN", [](GameObject& g) { g.transform().SetPosition({kNaN, 0, 0}); }},
        {"rotation infinite", [](GameObject& g) { g.transform().SetRotationZ(kInf); }},
        {"velocity NaN", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->SetVelocity({kNaN, 0}); }},
        {"force infinite", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->AddForce({0, kInf}); }},
        {"impulse NaN",
         [](GameObject& g) { g.GetComponent<Rigidbody2D>()->AddForce({kNaN, 0}, ForceMode2D::Impulse); }},
        {"mass infinite", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->SetMass(kInf); }},
        {"gravity scale NaN", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->SetGravityScale(kNaN); }},
        {"drag NaN", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->SetDrag(kNaN); }},
        {"move target NaN", [](GameObject& g) { g.GetComponent<Rigidbody2D>()->MovePosition({kNaN, kNaN}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        GameObject& floor = StaticBox("floor", {0, 0}, false, {10, 1});
        // Carries a box, a circle and a capsule, so that each case finds the component it spoils
        // on the same object.
        GameObject& spoiled = BoxBody("spoiled", {3, 2}, RigidbodyType2D::Dynamic, false, {1, 1}, 1);
        spoiled.AddComponent<CircleCollider2D>();
        spoiled.AddComponent<CapsuleCollider2D>();
        GameObject& ball = BoxBody("ball", {-3, 2}, RigidbodyType2D::Dynamic, false, {1, 1}, 1);
        c.spoil(spoiled);
        Step(60);
        EXPECT_FALSE(warnings.empty()) << "the bad value is named in the log";
        EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f) << "the rest of the world is unharmed";
        EXPECT_EQ(LogOf(ball).collisionEnter, 1);
        // Where the spoiled body ends up is left open, since some values are refused and others
        // mended; its velocity just has to be a real number.
        const Vector2 v = spoiled.GetComponent<Rigidbody2D>()->velocity();
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        for (GameObject* g : {&floor, &spoiled, &ball}) engine.Destroy(*g);
    }
}

TEST_F(BadNumberTest, NonFiniteGravityIsRefused) {
    engine.physics().SetGravity({0, kNaN});
    EXPECT_EQ(engine.physics().gravity().y, PhysicsWorld::kDefaultGravity.y);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(BadNumberTest, ShapeMendedOnceIsReportedOnceNotEveryStep) {
    GameObject& g = StaticBox("spoiled", {0, 0}, true);
    // The bad scale stays on the Transform for all thirty steps, so a warning written at each look
    // at it would give far more than one line.
    g.transform().SetLocalScale({kNaN, 1, 1});
    Step(30);
    EXPECT_EQ(warnings.size(), 1u);
    g.transform().SetLocalScale({1, 1, 1});
    Step();
    // The probe lies near a corner, so a shape that came back too small would miss it.
    EXPECT_TRUE(g.GetComponent<Collider2D>()->OverlapPoint({0.45f, 0.45f})) << "back in shape";
}

}  // namespace
}  // namespace physics_test
