/*
 * Drives moving bodies with frames shorter than the fixed step and compares what the transform
 * shows with where the body really is. An interpolated transform blends from the previous step's
 * pose to the latest one, so it trails the body by up to one step. The tests share the fixture's
 * engine clock, where leftover frame time adds up until a step is due, so the order and length of
 * the frames decide the expected numbers.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using InterpolationTest = PhysicsTest;

constexpr float kHalfStep = PhysicsTest::kStep / 2;

// A body at 10 units/s (0.2 a step) seen after frames of half a step.
TEST_F(InterpolationTest, InterpolatedBodyMovesEveryFrameOthersOnlyOnSteps) {
    struct Case {
        RigidbodyType2D type;
        RigidbodyInterpolation2D interpolation;
        float x[6];  // Transform after frames 1..6
    };
    // Steps run on frames 2, 4 and 6. With Interpolate, frame 2 still shows the old pose 0, frame
    // 3 is halfway to 0.2 and shows 0.1, and frame 4 shows 0.2 while the body is already at 0.4.
    const Case cases[] = {
        {RigidbodyType2D::Dynamic, RigidbodyInterpolation2D::None, {0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f}},
        {RigidbodyType2D::Dynamic, RigidbodyInterpolation2D::Interpolate, {0, 0, 0.1f, 0.2f, 0.3f, 0.4f}},
        {RigidbodyType2D::Kinematic, RigidbodyInterpolation2D::Interpolate, {0, 0, 0.1f, 0.2f, 0.3f, 0.4f}},
        {RigidbodyType2D::Static, RigidbodyInterpolation2D::Interpolate, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << "/" << static_cast<int>(c.interpolation));
        GameObject& g = BoxBody("swimmer", {0, 0}, c.type);
        auto& rb = *g.GetComponent<Rigidbody2D>();
        rb.SetInterpolation(c.interpolation);
        rb.SetVelocity({10, 0});
        for (int frame = 0; frame < 6; ++frame) {
            engine.Step(kHalfStep);
            EXPECT_NEAR(g.transform().position().x, c.x[frame], 1e-4f) << "frame " << frame + 1;
        }
        if (c.type != RigidbodyType2D::Static) {
            EXPECT_NEAR(rb.position().x, 0.6f, 1e-4f) << "the body is ahead";
        }
        engine.Destroy(g);
    }
}

// Sees the Transform during the fixed step and moves the object on a given frame.
class Watcher : public Component {
public:
    void FixedUpdate() override { fixedX = transform().position().x; }
    // Starts at a value the body never has, so a FixedUpdate that did not run fails the check.
    float fixedX = -1;
};

TEST_F(InterpolationTest, FixedStepsSeeTheBodyPoseAndTheGameCanStillMoveTheObject) {
    GameObject& g = BoxBody("swimmer", {0, 0}, RigidbodyType2D::Dynamic);
    auto& rb = *g.GetComponent<Rigidbody2D>();
    auto& watcher = g.AddComponent<Watcher>();
    rb.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    rb.SetVelocity({10, 0});
    engine.Step(kHalfStep);
    engine.Step(kHalfStep);
    // The one step so far took the body to 0.2, and FixedUpdate must read that, though the frame
    // ends showing 0.
    EXPECT_NEAR(watcher.fixedX, 0.2f, 1e-4f);
    EXPECT_NEAR(g.transform().position().x, 0, 1e-4f);

    // A frame without a step must not undo the game's move, and the next step starts there.
    engine.Step(kHalfStep);
    g.transform().SetPosition({-7, 1, 0});
    // Three quarters of a step are now saved up, so no step runs; the next half step brings one,
    // from -7 to -6.8.
    engine.Step(kHalfStep / 2);
    EXPECT_EQ(g.transform().position().x, -7);
    engine.Step(kHalfStep);
    EXPECT_NEAR(rb.position().x, -6.8f, 1e-4f);
    EXPECT_NEAR(g.transform().position().y, 1, 1e-4f);
}

TEST_F(InterpolationTest, RestingOrPausedBodyShowsItsOwnPose) {
    StaticBox("floor", {0, 0}, false, {10, 1});
    GameObject& g = BoxBody("swimmer", {0, 3}, RigidbodyType2D::Dynamic, false, {1, 1}, 1);
    auto& rb = *g.GetComponent<Rigidbody2D>();
    rb.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    for (int i = 0; i < 120; ++i) engine.Step(kHalfStep * 1.3f);
    EXPECT_NEAR(g.transform().position().y, rb.position().y, 1e-4f);
    // Floor top at 0.5 plus half the box's height gives 1.0; the tolerance leaves room for contact
    // softness.
    EXPECT_NEAR(rb.position().y, 1.0f, 0.02f);

    // Motion makes the two poses differ, so a pause that jumped to the body's own pose would show.
    rb.SetVelocity({0, 5});
    engine.Step(kStep);
    const Vector3 shown = g.transform().position();
    engine.time().SetTimeScale(0);
    for (int i = 0; i < 10; ++i) engine.Step(kHalfStep);
    EXPECT_EQ(g.transform().position(), shown) << "a pause holds the blend where it was";
}

TEST_F(InterpolationTest, TurningBodyBlendsItsAngleAndSettlesOnIt) {
    GameObject& g = BoxBody("spinner", {0, 0}, RigidbodyType2D::Kinematic);
    auto& rb = *g.GetComponent<Rigidbody2D>();
    rb.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    rb.SetAngularVelocity(500);  // 10 degrees a step
    engine.Step(kStep);
    engine.Step(kHalfStep);
    EXPECT_NEAR(g.transform().rotationZ(), 5, 1e-3f);
    // Both later steps leave the body at 10 degrees, so the two blended poses become equal.
    rb.SetAngularVelocity(0);
    engine.Step(kHalfStep);
    engine.Step(kStep);
    EXPECT_NEAR(g.transform().rotationZ(), rb.rotation(), 1e-4f);
    EXPECT_NEAR(rb.rotation(), 10, 1e-3f);
}

}  // namespace
}  // namespace physics_test
