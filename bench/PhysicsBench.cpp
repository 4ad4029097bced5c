// Physics of a run: one swimmer (a dynamic body with a capsule and two solid bars) rising and
// sinking over a floor, while a course of kinematic triggers (coins, obstacles, companions)
// scrolls toward it. Actors that leave the left edge go back to the pool (deactivated) and the
// pool refills the right edge, as the spawn director does; collected coins switch themselves
// off in their enter call. Stepped at the fixed 0.02 s, one physics step per frame.
//
//   physics_bench --benchmark_filter=CourseStep
//
// Each course runs with the four ways a moved kinematic body follows (moves: 0 placed awake,
// the older way; 1 placed asleep; 2 carried by a velocity; 3 placed asleep near the dynamic
// body and parked elsewhere, the default).
// Reports the time per step and `allocs_per_step`, the heap allocations counted by the shared counting
// malloc family while the measured steps run (the course is warmed up first).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr float kCourseSpeed = 8;  // units per second
constexpr float kLeftEdge = -12, kRightEdge = 12;

// Rises while held, sinks when let go, switching every second.
struct Swimmer : Component {
    Rigidbody2D* body = nullptr;
    int steps = 0;
    int hits = 0;
    void Awake() override { body = gameObject().GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        const bool held = (++steps / 50) % 2 == 0;
        Vector2 v = body->velocity();
        v.y += held ? 0.45f : -0.2f;
        body->SetVelocity(v);
    }
    void OnTriggerEnter2D(Collider2D&) override { ++hits; }
    void OnCollisionEnter2D(Collider2D&) override { ++hits; }
};

// A course actor: moved left by its Transform every frame; coins switch off when touched.
struct Actor : Component {
    bool coin = false;
    int stays = 0;
    void Update() override {
        Vector3 p = transform().position();
        p.x -= kCourseSpeed * engine().time().deltaTime();
        transform().SetPosition(p);
    }
    void OnTriggerEnter2D(Collider2D&) override {
        if (coin) gameObject().SetActive(false);
    }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};

struct Course {
    Engine engine;
    std::vector<GameObject*> actors;
    int count;
    int next = 0;

    Course(int actorCount, PhysicsWorld::KinematicMoves moves) : count(actorCount) {
        engine.physics().kinematicMoves = moves;
        GameObject& floor = engine.CreateGameObject("floor");
        floor.transform().SetPosition({0, -4, 0});
        floor.AddComponent<BoxCollider2D>().SetSize({40, 1});

        GameObject& player = engine.CreateGameObject("player");
        player.transform().SetPosition({-7, -1.37f, 0});
        player.transform().SetLocalScale({0.525f, 0.525f, 1});
        auto& rb = player.AddComponent<Rigidbody2D>();
        rb.SetFreezeRotation(true);
        auto& capsule = player.AddComponent<CapsuleCollider2D>();
        capsule.SetSize({1.5f, 3});
        capsule.SetOffset({0, 2.5f});
        capsule.SetIsTrigger(true);
        for (float offset : {0.6f, 4.94f}) {
            auto& bar = player.AddComponent<BoxCollider2D>();
            bar.SetSize({3, 0.1f});
            bar.SetOffset({0, offset});
        }
        player.AddComponent<Swimmer>();

        actors.reserve(static_cast<size_t>(actorCount));
        for (int i = 0; i < actorCount; ++i) {
            GameObject& actor = engine.CreateGameObject("actor");
            auto& body = actor.AddComponent<Rigidbody2D>();
            body.SetBodyType(RigidbodyType2D::Kinematic);
            body.SetContinuousCollision(true);
            body.SetFreezeRotation(true);
            GameObject& look = engine.CreateGameObject("look", &actor);
            const bool coin = i % 3 != 0;
            if (coin) {
                auto& circle = look.AddComponent<CircleCollider2D>();
                circle.SetRadius(0.3f);
                circle.SetIsTrigger(true);
            } else {
                auto& shape = look.AddComponent<CapsuleCollider2D>();
                shape.SetSize({0.69f, 1.73f});
                shape.SetIsTrigger(true);
            }
            actor.AddComponent<Actor>().coin = coin;
            Place(actor, i);
            actors.push_back(&actor);
        }
        for (int i = 0; i < 500; ++i) Step();
    }

    // Spread over the course ahead, in rows of five heights.
    void Place(GameObject& actor, int index) const {
        const float span = kRightEdge - kLeftEdge;
        const float x = kLeftEdge + span * static_cast<float>(index) / static_cast<float>(count);
        const float y = -3 + static_cast<float>(index % 5) * 1.5f;
        actor.transform().SetPosition({x + span, y, 0});
    }

    void Step() {
        engine.Step(kStep);
        // The pool: actors past the left edge leave; then one comes back at the right edge.
        for (GameObject* actor : actors) {
            if (actor->activeSelf() && actor->transform().position().x < kLeftEdge) actor->SetActive(false);
        }
        GameObject& back = *actors[static_cast<size_t>(next)];
        next = (next + 1) % static_cast<int>(actors.size());
        if (!back.activeSelf() || back.transform().position().x < kLeftEdge) {
            back.transform().SetPosition({kRightEdge, back.transform().position().y, 0});
            back.SetActive(true);
        }
    }
};

// Arg 0: actors; arg 1: how moved kinematic bodies follow (PhysicsWorld::KinematicMoves).
void CourseStep(benchmark::State& state) {
    Course course(static_cast<int>(state.range(0)), static_cast<PhysicsWorld::KinematicMoves>(state.range(1)));
    const Swimmer& swimmer = *course.engine.Find("player")->GetComponent<Swimmer>();
    const int hitsBefore = swimmer.hits;
    long long steps = 0;
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        course.Step();
        ++steps;
    }
    const long long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_step"] = steps ? static_cast<double>(allocations) / static_cast<double>(steps) : 0;
    state.counters["bodies"] = course.engine.physics().bodyCount();
    state.counters["enters_per_step"] =
        steps ? static_cast<double>(swimmer.hits - hitsBefore) / static_cast<double>(steps) : 0;
}
BENCHMARK(CourseStep)
    ->ArgNames({"actors", "moves"})
    ->ArgsProduct({{50, 200}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
