/*
 * Drives particle systems frame by frame and checks how many particles live, when a system counts
 * as alive or emitting, and which pixels it draws. AddSystem configures a system before it wakes;
 * the tests then step the engine at a fixed 60 frames a second and read counts or captured frames.
 * Time moves only through those steps, so the expected numbers can be worked out from the frames
 * counted. The two seed tests build engines of their own, because the seed goes in through the
 * engine's config.
 */
#include "engine/render/ParticleSystem.h"
#include "RenderFixture.h"

namespace render_test {
namespace {

constexpr float kFrame = 1.0f / 60;

class ParticleTest : public RenderTest {
protected:
    // The callback has run by the time this returns, so it may capture a test's locals by
    // reference. The result points into the engine's object and is good until the test destroys
    // that object.
    ParticleSystem& AddSystem(const std::function<void(ParticleSystem&)>& configure) {
        // Built asleep so every field is set before it wakes and plays.
        GameObject& g = engine.BuildTree([&]() -> GameObject& {
            GameObject& o = engine.CreateGameObject("effect");
            configure(o.AddComponent<ParticleSystem>());
            return o;
        });
        return *g.GetComponent<ParticleSystem>();
    }
    // Steps until time seconds have passed since the system started.
    void StepTo(double seconds) {
        while (engine.time().time() + 1e-6 < seconds) engine.Step(kFrame);
    }
};

// Emission runs from 0.5 to 1.5 s and a particle lives 2 s. At 1.6 s all are out and none has
// died, since the first goes at about 2.5 s and the last at about 3.5 s.
TEST_F(ParticleTest, AliveForDelayPlusDurationPlusLifetime) {
    ParticleSystem& ps = AddSystem([](ParticleSystem& p) {
        p.duration = 1;
        p.loop = false;
        p.startDelay = 0.5f;
        p.startLifetime = 2;
        p.rateOverTime = 30;
    });
    EXPECT_FLOAT_EQ(ps.startDelay + ps.duration + ps.startLifetime.Max(), 3.5f);
    EXPECT_TRUE(ps.isPlaying());
    StepTo(0.45);
    EXPECT_EQ(ps.particleCount(), 0) << "nothing before the delay";
    EXPECT_TRUE(ps.IsAlive());
    StepTo(1.0);
    EXPECT_GT(ps.particleCount(), 0);
    StepTo(1.6);
    EXPECT_FALSE(ps.isEmitting());
    const int emitted = ps.particleCount();
    // One either way is allowed because a birth can fall on either side of a frame's edge.
    EXPECT_NEAR(emitted, 30, 1) << "one second at 30 a second";
    StepTo(3.4);
    EXPECT_TRUE(ps.IsAlive());
    // Two frames of slack, since the end can only show in a whole step after 3.5 s.
    StepTo(3.5 + 2 * kFrame);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    auto run = [](uint64_t seed) {
        engine::MemoryAssetSource none;
        EngineConfig config;
        config.seed = seed;
        Engine e(config);
        ParticleSystem* ps = nullptr;
        e.BuildTree([&]() -> GameObject& {
            GameObject& o = e.CreateGameObject("effect");
            ps = &o.AddComponent<ParticleSystem>();
            ps->startLifetime = {0.2f, 1.5f};
            ps->startSpeed = {1, 4};
            ps->rateOverTime = 40;
            return o;
        });
        std::vector<int> counts;
        for (int i = 0; i < 120; ++i) {
            e.Step(kFrame);
            counts.push_back(ps->particleCount());
        }
        return counts;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8)) << "lifetimes are drawn from the seeded generator";
}

TEST(ParticleFrames, SameSeedSameFrameToThePixel) {
    auto frameAfter = [](uint64_t seed, int frames) {
        // Declared before the engine and the render system so that it is destroyed after both; the
        // engine is handed a pointer to it.
        engine::MemoryAssetSource assets;
        assets.Put("dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                              "<circle cx='5' cy='5' r='5' fill='#88ccff'/></svg>");
        EngineConfig config;
        config.seed = seed;
        Engine e(config);
        e.SetAssets(&assets);
        RenderSystem render(e, CreateOffscreenRenderer(128, 72));
        e.BuildTree([&]() -> GameObject& {
            GameObject& o = e.CreateGameObject("bubbles");
            auto& ps = o.AddComponent<ParticleSystem>();
            ps.sprite = "dot.svg";
            ps.startSize = {0.2f, 0.6f};
            ps.startSpeed = {1, 3};
            ps.shapeAngle = 360;
            ps.rateOverTime = 50;
            ps.gravityModifier = -0.1f;
            ps.colorOverLifetime = true;
            return o;
        });
        for (int i = 0; i < frames; ++i) e.Step(kFrame);
        return render.Capture();
    };
    // Each run builds a whole new engine, so nothing but the seed can carry over from one to the
    // next. 90 frames are 1.5 s, about 75 births at 50 a second.
    SurfacePtr a = frameAfter(3, 90), b = frameAfter(3, 90), c = frameAfter(4, 90);
    EXPECT_EQ(CountDifferent(*a, *b), 0);
    EXPECT_GT(CountDifferent(*a, *c), 0);
    EXPECT_GT(CountNear(*a, {0, 0, 128, 72}, kBlack, 0), 0) << "not a blank or full frame";
    EXPECT_LT(CountNear(*a, {0, 0, 128, 72}, kBlack, 0), 128 * 72);
}

TEST_F(ParticleTest, BurstsCapacityStopAndClear) {
    struct Case {
        std::vector<ParticleSystem::Burst> bursts;
        int maxParticles;
        float until;
        int expected;
    };
    // A burst is {time, count}. By 0.6 s 10 + 5 = 15 are out, but with room for 12 only 2 of the
    // second burst's 5 fit. The 10 s lifetime outlasts each case, so nothing dies and the count is
    // the number born.
    const Case cases[] = {
        {{{0, 10}}, 1000, 0.1f, 10},
        {{{0, 10}, {0.5f, 5}}, 1000, 0.4f, 10},
        {{{0, 10}, {0.5f, 5}}, 1000, 0.6f, 15},
        {{{0, 10}, {0.5f, 5}}, 12, 0.6f, 12},    // the pool never grows
        {{{0, 10}}, 1000, 1.05f, 20},            // a loop fires its burst every cycle
    };
    for (const Case& c : cases) {
        ParticleSystem& ps = AddSystem([&](ParticleSystem& p) {
            p.duration = 1;
            p.startLifetime = 10;
            p.rateOverTime = 0;
            p.bursts = c.bursts;
            p.maxParticles = c.maxParticles;
        });
        for (float t = 0; t < c.until; t += kFrame) engine.Step(kFrame);
        EXPECT_EQ(ps.particleCount(), c.expected) << c.bursts.size() << " bursts until " << c.until;
        engine.Destroy(ps.gameObject());
    }

    ParticleSystem& ps = AddSystem([](ParticleSystem& p) {
        p.rateOverTime = 60;
        p.startLifetime = 0.5f;
    });
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_GT(ps.particleCount(), 0);
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.IsAlive()) << "particles in flight live on";
    // 40 frames are about 0.67 s, longer than the 0.5 s lifetime, so even a particle born just
    // before Stop is gone.
    for (int i = 0; i < 40; ++i) engine.Step(kFrame);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    engine.Step(kFrame);
    EXPECT_GT(ps.particleCount(), 0);
    // Played again while the last particles still fly: a new cycle starts at once.
    ps.Stop();
    engine.Step(kFrame);
    ps.Play();
    EXPECT_FLOAT_EQ(ps.time(), 0);
    EXPECT_TRUE(ps.isEmitting());
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.IsAlive()) << "still emitting";
}

TEST_F(ParticleTest, ShownAgainStartsAfresh) {
    ParticleSystem& ps = AddSystem([](ParticleSystem& p) {
        p.duration = 1;
        p.loop = false;
        p.startLifetime = 1;
        p.rateOverTime = 20;
    });
    // 150 frames are 2.5 s, past the 1 s of emission plus the 1 s the last particle lives.
    for (int i = 0; i < 150; ++i) engine.Step(kFrame);
    EXPECT_FALSE(ps.IsAlive());
    ps.gameObject().SetActive(false);
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_FLOAT_EQ(ps.time(), 0);
    // Paused game time holds it; unscaled time would not.
    engine.time().SetTimeScale(0);
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.useUnscaledTime = true;
    // Ten frames are 1/6 s, enough at 20 a second for about three particles although game time
    // stands still.
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_GT(ps.particleCount(), 0);
}

TEST_F(ParticleTest, AnEffectOfSeveralSystemsActsAsOne) {
    ParticleSystem* child = nullptr;
    GameObject& root = engine.BuildTree([&]() -> GameObject& {
        GameObject& o = engine.CreateGameObject("effect");
        auto& own = o.AddComponent<ParticleSystem>();
        // The root emits nothing and ends after 0.1 s, so at 0.5 s only the child's 1 s of
        // emission can keep the effect alive.
        own.duration = 0.1f;
        own.loop = false;
        own.rateOverTime = 0;
        GameObject& sparks = engine.CreateGameObject("sparks", &o);
        child = &sparks.AddComponent<ParticleSystem>();
        child->duration = 1;
        child->loop = false;
        child->startLifetime = 1;
        child->rateOverTime = 20;
        return o;
    });
    ParticleSystem& ps = *root.GetComponent<ParticleSystem>();
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_FALSE(ps.IsAlive(false));
    EXPECT_TRUE(ps.IsAlive()) << "a child still emits";
    // The first argument takes the children along. Stopping without clearing would leave the
    // child's flying particles, and the effect with them, alive.
    ps.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->IsAlive());
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    EXPECT_TRUE(child->isEmitting());
    child->gameObject().SetActive(false);
    // Ten frames, about 0.17 s, outlast the root's own 0.1 s, so the child is the only thing that
    // could still count.
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_FALSE(ps.IsAlive()) << "a hidden child does not count";
}

TEST_F(ParticleTest, DrawsOneBatchWhereTheParticlesAreFadingOut) {
    ParticleSystem& ps = AddSystem([](ParticleSystem& p) {
        p.startSpeed = 0;
        p.startSize = 1;
        p.startLifetime = 1;
        p.rateOverTime = 0;
        p.bursts = {{0, 3}};
        p.startColor = {1, 0, 0, 1};
        p.colorOverLifetime = true;
        p.endColor = {1, 1, 1, 0};
    });
    // World (2, 1) is pixel (64 + 20, 36 - 10) = (84, 26). Without speed the particles stay there,
    // and their 10 x 10 pixels do not reach the origin at (64, 36).
    ps.transform().SetPosition({2, 1, 0});
    engine.Step(kFrame);
    render->DrawFrame();
    // Read before Frame() captures, so the count belongs to the one DrawFrame above.
    EXPECT_EQ(render->renderer().stats().drawCalls, 1);
    SurfacePtr fresh = Frame();
    EXPECT_GT(PixelAt(*fresh, 84, 26).r, 240) << PixelAt(*fresh, 84, 26);
    EXPECT_EQ(PixelAt(*fresh, 64, 36), kBlack);
    // Half-way through their lives, three half-faded particles on one spot.
    for (int i = 0; i < 29; ++i) engine.Step(kFrame);
    // At half life each particle is about half opaque, so three cover 1 - 0.5 * 0.5 * 0.5 = 0.875
    // of the black, a red near 223. A single one would give about 128 and fail.
    const Rgba faded = PixelAt(*Frame(), 84, 26);
    EXPECT_GT(faded.r, 150);
    EXPECT_LT(faded.r, 240);
}

TEST_F(ParticleTest, AdditiveParticlesBrightenWhatIsBehind) {
    struct Case {
        BlendMode blend;
        const char* sprite;
        Rgba expected;
    };
    // Opaque green drawn over red hides it, while added to red it gives 255, 255, 0. The last case
    // sends the same sum through a textured particle.
    const Case cases[] = {
        {BlendMode::Alpha, "", kGreen},
        {BlendMode::Additive, "", {255, 255, 0, 255}},
        {BlendMode::Additive, "white.svg", {255, 255, 0, 255}},
    };
    SpriteRenderer& behind = AddSprite("red.svg", {0, 0}, {3, 3});
    // Puts the red square under the particles, which keep their default layer.
    behind.sortingLayer = -1;
    for (const Case& c : cases) {
        ParticleSystem& ps = AddSystem([&](ParticleSystem& p) {
            p.startSpeed = 0;
            p.rateOverTime = 0;
            p.bursts = {{0, 1}};
            p.startColor = {0, 1, 0, 1};
            p.blend = c.blend;
            p.sprite = c.sprite;
        });
        engine.Step(kFrame);
        const Rgba got = PixelAt(*Frame(), 64, 36);
        EXPECT_TRUE(Near(got, c.expected, 3)) << static_cast<int>(c.blend) << " " << c.sprite << " " << got;
        engine.Destroy(ps.gameObject());
        // The renderer is back to "over" for the next draw.
        EXPECT_EQ(PixelAt(*Frame(), 64, 36), kRed);
    }
}

}  // namespace
}  // namespace render_test
