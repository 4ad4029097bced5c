/*
 * Runs a particle pool with its emission clock and draws the pool as one batch of quads. Simulate
 * ages and moves the particles already there, then advances the clock and emits, so a new particle
 * first moves in the next call. Awake must come before any emission, because Emit stays within the
 * capacity reserved there. Play, Stop, Clear and IsAlive handle this system first and reach those
 * below it through AnyInChildren.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
// A cycle shorter than this would spin the emission loop; treated as this long.
constexpr float kShortestCycle = 0.01f;
}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other) = default;

void ParticleSystem::Awake() {
    // With randomSeed 0 the seed is the engine generator's next number, so it depends on what else
    // has drawn from that generator before.
    state_.random.Seed(randomSeed != 0 ? randomSeed : engine().random().NextUInt());
    const auto capacity = static_cast<size_t>(std::max(maxParticles, 0));
    state_.particles.reserve(capacity);
    // A quad takes four vertices and six indices, so 1000 particles reserve 4000 and 6000.
    state_.vertices.reserve(capacity * 4);
    state_.indices.reserve(capacity * 6);
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    // A pooled effect shown again starts afresh.
    StopOne(StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    const Time& t = engine().time();
    Simulate(useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

template <class Act>
bool ParticleSystem::AnyInChildren(const GameObject& object, const Act& act) {
    // The |= below does not short-circuit, so the walk goes on after a system has returned true.
    // Play, Stop and Clear return false from act and use this as a plain walk.
    bool any = false;
    for (const Transform* child : object.transform().children()) {
        const GameObject& g = child->gameObject();
        // An inactive object is skipped together with everything below it.
        if (!g.activeInHierarchy()) continue;
        for (const auto& c : g.components())
            if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && ps->isActiveAndEnabled()) any |= act(*ps);
        any |= AnyInChildren(g, act);
    }
    return any;
}

void ParticleSystem::Play(bool withChildren) {
    PlayOne();
    if (withChildren && attached()) AnyInChildren(gameObject(), [](ParticleSystem& p) { p.PlayOne(); return false; });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    StopOne(behavior);
    if (withChildren && attached())
        AnyInChildren(gameObject(), [behavior](ParticleSystem& p) { p.StopOne(behavior); return false; });
}

void ParticleSystem::Clear(bool withChildren) {
    state_.particles.clear();
    // Emission had already stopped, so with the last particles gone nothing is left to play. A
    // system still emitting plays on.
    if (state_.playing && !state_.emitting) state_.playing = false;
    if (withChildren && attached())
        AnyInChildren(gameObject(), [](ParticleSystem& p) { p.Clear(false); return false; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (AliveOne()) return true;
    return withChildren && attached() && AnyInChildren(gameObject(), [](ParticleSystem& p) { return p.AliveOne(); });
}

void ParticleSystem::PlayOne() {
    if (state_.playing && state_.emitting) return;
    state_.time = 0;
    state_.emitted = 0;
    state_.rateCarry = 0;
    state_.playing = true;
    state_.emitting = true;
}

void ParticleSystem::StopOne(StopBehavior behavior) {
    state_.emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) state_.particles.clear();
    // With particles still in flight playing stays true, and Simulate ends it when the last one
    // dies.
    if (state_.particles.empty()) state_.playing = false;
}

bool ParticleSystem::AliveOne() const { return (state_.playing && state_.emitting) || !state_.particles.empty(); }

// An empty or reversed range gives min and draws no random number, so turning a range into a
// constant shifts the draws that follow.
float ParticleSystem::Pick(Range r) { return r.max > r.min ? state_.random.Range(r.min, r.max) : r.min; }

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    const Vector2 gravity{0, -kGravity * gravityModifier * dt};
    auto& ps = state_.particles;
    for (size_t i = 0; i < ps.size();) {
        Particle& p = ps[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. i stays put so that the moved particle is aged in this step too.
            p = ps.back();
            ps.pop_back();
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * dt;
        ++i;
    }

    if (state_.playing) {
        state_.time += dt;
        if (state_.emitting) {
            const float cycle = std::max(duration, kShortestCycle);
            // Zero or negative during the start delay, so the loop below is not entered and
            // emitted stays at 0.
            float to = state_.time - startDelay;
            if (!loop && to >= cycle) {
                to = cycle;
                state_.emitting = false;
            }
            float from = state_.emitted;
            // Covers the time since the last call one cycle at a time. With a 5 second cycle,
            // going from 4.9 to 5.2 gives the spans 4.9 to 5 and 5 to 5.2, so a burst at time 0 of
            // the new cycle is not missed.
            while (from < to) {
                const float cycleStart = std::floor(from / cycle) * cycle;
                const float end = std::min(to, cycleStart + cycle);
                for (const Burst& b : bursts) {
                    const float at = cycleStart + b.time;
                    // The span includes its start but not its end, so a burst on the border of two
                    // spans fires in the later one only. A burst timed at or past the cycle's
                    // length does not fire.
                    if (at >= from && at < end) Emit(b.count);
                }
                state_.rateCarry += rateOverTime * (end - from);
                from = end;
            }
            state_.emitted = std::max(state_.emitted, to);
            if (state_.rateCarry >= 1) {
                // Only whole particles are emitted and the fraction is kept. A rate of 10 with
                // steps of 0.016 seconds adds 0.16 each time: the seventh step reaches 1.12, emits
                // one and keeps 0.12.
                const int n = static_cast<int>(state_.rateCarry);
                state_.rateCarry -= static_cast<float>(n);
                Emit(n);
            }
        }
        if (!state_.emitting && ps.empty()) state_.playing = false;
    }
}

void ParticleSystem::Emit(int count) {
    auto& ps = state_.particles;
    const bool world = simulationSpace == SimulationSpace::World;
    const Transform* t = attached() ? &transform() : nullptr;
    // In world space the emitter's position and rotation are fixed into the particle at birth, so
    // it does not follow later moves. In local space they are left out here and Draw applies the
    // Transform.
    const Vector3 origin = world && t ? t->position() : Vector3{};
    const float turn = world && t ? t->rotationZ() : 0;
    for (int i = 0; i < count; ++i) {
        // Raising maxParticles after Awake does not enlarge the pool, as the capacity test stops
        // before a reallocation. Whatever is left of count is dropped.
        if (static_cast<int>(ps.size()) >= maxParticles || ps.size() == ps.capacity()) return;
        Particle& p = ps.emplace_back();
        const float half = std::min(shapeAngle, 360.0f) * 0.5f;
        // 90 degrees is up. A shapeAngle of 25 gives 77.5 to 102.5 before the emitter's turn is
        // added.
        const float degrees = 90 + turn + (half > 0 ? state_.random.Range(-half, half) : 0);
        const Vector2 dir{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
        p.position = origin.xy() + dir * (shapeRadius > 0 ? state_.random.Range(0.0f, shapeRadius) : 0);
        p.velocity = dir * Pick(startSpeed);
        // Keeps the division by lifetime in Draw away from zero.
        p.lifetime = std::max(Pick(startLifetime), 1e-4f);
        p.size = Pick(startSize);
    }
}

void ParticleSystem::Draw(const DrawContext& context) {
    auto& ps = state_.particles;
    if (ps.empty()) return;
    const Camera& camera = context.camera;
    const float ppu = camera.pixelsPerUnit();

    // Local particles go through the Transform as an affine basis, worked out once.
    Vector2 origin{0, 0}, ex{1, 0}, ey{0, 1};
    if (simulationSpace == SimulationSpace::Local) {
        const Transform& t = transform();
        const Vector3 o = t.TransformPoint({0, 0, 0});
        origin = o.xy();
        ex = (t.TransformPoint({1, 0, 0}) - o).xy();
        ey = (t.TransformPoint({0, 1, 0}) - o).xy();
    }
    // Quads stay square and upright whatever the Transform does, so an uneven scale is reduced to
    // its longer axis: 2 by 1 draws at 2.
    const float sizeScale = simulationSpace == SimulationSpace::Local ? std::max(ex.Magnitude(), ey.Magnitude()) : 1;

    const Texture* texture = nullptr;
    if (!sprite.empty()) {
        if (state_.spriteId == -2) state_.spriteId = context.sprites.Find(sprite);
        // The largest pixel size the current settings allow, so that one texture serves the whole
        // batch: size 2, end multiplier 1.5, scale 1 and 100 pixels per unit ask for 300.
        const float largest = startSize.Max() * std::max(1.0f, endSizeMultiplier) * sizeScale * ppu;
        texture = context.sprites.Get(state_.spriteId, static_cast<int>(std::ceil(largest)));
        if (!texture) return;
    }

    auto& vs = state_.vertices;
    auto& is = state_.indices;
    vs.clear();
    is.clear();
    const Color base = startColor * context.material;
    for (const Particle& p : ps) {
        // Runs from 0 at birth to just under 1, as Simulate removes a particle once its age
        // reaches its lifetime.
        const float k = p.age / p.lifetime;
        Color c = base;
        if (colorOverLifetime) c = c * Mathf::LerpUnclamped(Color::White(), endColor, k);
        if (c.a <= 0) continue;
        const Vector2 w = origin + ex * p.position.x + ey * p.position.y;
        const Vector2 at = camera.WorldToPixel({w.x, w.y, 0});
        const float half = 0.5f * p.size * Mathf::LerpUnclamped(1, endSizeMultiplier, k) * sizeScale * ppu;
        if (half <= 0) continue;
        const int first = static_cast<int>(vs.size());
        vs.push_back({{at.x - half, at.y - half}, c, {0, 0}});
        vs.push_back({{at.x + half, at.y - half}, c, {1, 0}});
        vs.push_back({{at.x + half, at.y + half}, c, {1, 1}});
        vs.push_back({{at.x - half, at.y + half}, c, {0, 1}});
        for (int d : {0, 1, 2, 0, 2, 3}) is.push_back(first + d);
    }
    if (!vs.empty()) context.renderer.DrawGeometry(texture, vs, is, blend);
}

}  // namespace engine
