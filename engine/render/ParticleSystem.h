#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"

namespace engine {

// Simple particles: emitted at a rate and in bursts over a cycle of `duration` seconds (once,
// or looping) after `startDelay`, each living `startLifetime` seconds, moving at `startSpeed`
// with gravity, fading by colour over lifetime. The pool has a fixed capacity taken when the
// component wakes; emission never allocates. Draws are deterministic: each system has its own
// generator, seeded from the engine's seeded one (or randomSeed) when it wakes.
class ParticleSystem : public Renderable {
public:
    // A start value picked uniformly between min and max for each particle.
    struct Range {
        float min = 0, max = 0;
        constexpr Range() = default;
        constexpr Range(float value) : min(value), max(value) {}  // NOLINT: a constant as a range
        constexpr Range(float lo, float hi) : min(lo), max(hi) {}
        constexpr float Max() const { return max > min ? max : min; }
    };
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 0;
    };
    enum class SimulationSpace : uint8_t { Local, World };
    enum class StopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    Range startLifetime{5};
    Range startSpeed{5};
    Range startSize{1};  // world units
    Color startColor = Color::White();
    // Times the standard 9.81 units per second squared, downwards.
    float gravityModifier = 0;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // 0: seeded from the engine's generator when the component wakes.
    uint32_t randomSeed = 0;

    float rateOverTime = 10;
    std::vector<Burst> bursts;

    // Directions spread over this many degrees around the object's up; 360 is every way.
    float shapeAngle = 25;
    // Particles start anywhere within this distance of the emitter, along their direction.
    float shapeRadius = 0;

    // Colour multiplied in from white at birth to endColor at death (a fade with alpha 0).
    bool colorOverLifetime = false;
    Color endColor{1, 1, 1, 0};
    float endSizeMultiplier = 1;

    // Picture of one particle; plain squares when empty.
    std::string sprite;
    BlendMode blend = BlendMode::Alpha;

    // Starts a fresh cycle (delay first) unless it is emitting already; particles still in
    // flight from before stay. With
    // children, the live systems below this object do the same (and so for Stop, Clear and
    // IsAlive), as an effect made of several systems expects.
    void Play(bool withChildren = true);
    // Particles in flight live on unless cleared.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Playing with emission still to come, or particles alive.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return state_.playing; }
    bool isEmitting() const { return state_.emitting; }
    int particleCount() const { return static_cast<int>(state_.particles.size()); }
    // Seconds since Play, delay included.
    float time() const { return state_.time; }

    // Advances by dt seconds; Update calls it with the frame's time.
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(const DrawContext& context) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };
    // What a copy does not take over from its original.
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) = delete;
        std::vector<Particle> particles;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Random random;
        float time = 0;
        float emitted = 0;  // emission time covered so far
        float rateCarry = 0;
        bool playing = false;
        bool emitting = false;
        SpriteId spriteId = -2;
    };

    void PlayOne();
    void StopOne(StopBehavior behavior);
    bool AliveOne() const;
    // Calls act on every live system in the children of object (not object itself).
    template <class Act>
    static bool AnyInChildren(const GameObject& object, const Act& act);
    void Emit(int count);
    float Pick(Range r);

    State state_;
};

}  // namespace engine
