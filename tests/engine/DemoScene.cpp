/*
 * Builds a small scene of physics, a routine and a tween inside a given engine and reports how far
 * it got. The constructor creates the objects and keeps pointers to the parts worth watching;
 * after that the caller's engine steps drive everything, and component callbacks and tween
 * callbacks write the counters. Finished and Summary only read them, so the engine and the loaded
 * scene must still exist when either is called.
 */
#include "DemoScene.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Counts what the ball meets.
struct BallProbe : Component {
    int triggerEnters = 0;
    int triggerExits = 0;
    int landings = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++triggerEnters; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExits; }
    void OnCollisionEnter2D(Collider2D&) override { ++landings; }
};

// Ticks four times a game second for two seconds.
struct Ticker : Component {
    int ticks = 0;
    bool done = false;
    void Start() override { StartRoutine(Tick()); }
    Routine Tick() {
        for (int i = 0; i < 8; ++i) {
            co_await WaitSeconds(0.25f);
            ++ticks;
        }
        // Set only when the routine runs off its end, after 8 waits of 0.25 s; a routine cut short
        // leaves it false.
        done = true;
    }
};

}  // namespace

// The pointers are borrowed from the engine's objects and own nothing.
struct DemoScene {
    Rigidbody2D* ball = nullptr;
    BallProbe* probe = nullptr;
    Ticker* ticker = nullptr;
    Transform* marker = nullptr;
    int swings = 0;
    bool swung = false;
};

DemoSceneRunner::DemoSceneRunner(Engine& engine) : engine_(engine), scene_(std::make_unique<DemoScene>()) {
    engine.LoadScene("Demo");

    GameObject& floor = engine.CreateGameObject("Floor");
    floor.transform().SetPosition({0, -3, 0});
    floor.AddComponent<BoxCollider2D>().SetSize({12, 1});

    GameObject& gate = engine.CreateGameObject("Gate");
    auto& gateBox = gate.AddComponent<BoxCollider2D>();
    gateBox.SetSize({3, 0.5f});
    gateBox.SetIsTrigger(true);

    GameObject& ball = engine.CreateGameObject("Ball");
    ball.transform().SetPosition({0, 3, 0});
    scene_->ball = &ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    scene_->probe = &ball.AddComponent<BallProbe>();

    GameObject& clock = engine.CreateGameObject("Clock");
    scene_->ticker = &clock.AddComponent<Ticker>();

    // Out to x = 4 and back, twice: four one-second swings.
    GameObject& marker = engine.CreateGameObject("Marker");
    marker.transform().SetPosition({-4, 2, 0});
    scene_->marker = &marker.transform();
    // The callbacks keep this raw pointer, so the engine must not step the running tween once the
    // runner is gone.
    DemoScene* scene = scene_.get();
    engine.tweens()
        .MoveX(marker.transform(), 4, 1)
        .SetEase(Ease::InOutQuad)
        .SetLoops(4, LoopType::Yoyo)
        .SetLink(marker)
        .OnStepComplete([scene] { ++scene->swings; })
        .OnComplete([scene] { scene->swung = true; });
}

// Defined here because unique_ptr needs the complete DemoScene to delete it, and the header only
// declares it.
DemoSceneRunner::~DemoSceneRunner() = default;

// Also waits for the tween's four swings. Landings are tested with > 0, so a bounce that lands
// again does no harm.
bool DemoSceneRunner::Finished() const {
    const BallProbe& p = *scene_->probe;
    return p.landings > 0 && p.triggerExits > 0 && scene_->ticker->done && scene_->swung;
}

std::string DemoSceneRunner::Summary() const {
    const BallProbe& p = *scene_->probe;
    const Vector3 at = scene_->ball->transform().position();
    char line[256];
    std::snprintf(line, sizeof line,
                  "demo frames=%llu time=%.2f ball_y=%.3f gate_enter=%d gate_exit=%d landed=%d ticks=%d "
                  "swings=%d marker_x=%.3f %s",
                  static_cast<unsigned long long>(engine_.time().frameCount()), engine_.time().time(), at.y,
                  p.triggerEnters, p.triggerExits, p.landings, scene_->ticker->ticks, scene_->swings,
                  scene_->marker->position().x,
                  Finished() ? "ok" : "unfinished");
    return line;
}

}  // namespace engine
