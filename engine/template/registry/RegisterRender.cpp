/*
 * Describes the drawing components to the registry, so that a template's type and field names lead
 * to members of the C++ objects. Plain values go straight to a member through its pointer, while
 * lambdas convert, check or call a setter first. The types that can be sorted share one helper for
 * their two ordering fields, and the rest of each chain continues from the builder it returns.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/registry/RegisterComponents.h"

namespace engine {

namespace {

// Works for a T that derives from Renderable, whose members it points to. It hands back the same
// builder, so the caller can go on chaining fields of T itself.
template <class T>
ComponentTypeBuilder<T>& Sorting(ComponentTypeBuilder<T>& type) {
    return type.Field("sortingLayer", &Renderable::sortingLayer).Field("orderInLayer", &Renderable::orderInLayer);
}

// Bridges the template's range type and the particle system's own, end by end: [0.5, 2] in a
// template arrives as min 0.5 and max 2.
ParticleSystem::Range ToRange(FloatRange r) { return {r.min, r.max}; }

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
    // The builder gets a name because Sorting takes a non-const reference, which a temporary could
    // not bind to.
    auto sprite = registry.Register<SpriteRenderer>("SpriteRenderer");
    Sorting(sprite)
        .Field<std::string>("sprite", [](SpriteRenderer& s, const std::string& path) { s.SetSprite(path); })
        .Names(ContentName::SpritePath)
        .Field("size", &SpriteRenderer::size)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);

    auto line = registry.Register<LineRenderer>("LineRenderer");
    Sorting(line)
        .Field("width", &LineRenderer::width)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);

    // The three start ranges pass through ToRange, since FloatRange is not the member's type.
    // "randomSeed" is read as a signed int and wraps on the cast, so -1 becomes 4294967295 and
    // negative seeds stay distinct.
    auto particles = registry.Register<ParticleSystem>("ParticleSystem");
    Sorting(particles)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field<FloatRange>("startLifetime", [](ParticleSystem& p, FloatRange r) { p.startLifetime = ToRange(r); })
        .Field<FloatRange>("startSpeed", [](ParticleSystem& p, FloatRange r) { p.startSpeed = ToRange(r); })
        .Field<FloatRange>("startSize", [](ParticleSystem& p, FloatRange r) { p.startSize = ToRange(r); })
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .CheckedField<int>("maxParticles",
                           [](ParticleSystem& p, int n) -> std::string {
                               // The check comes before the assignment: 0 or -5 gives the error
                               // text and leaves maxParticles as it was, while 1 is accepted.
                               if (n < 1) return "expected at least 1";
                               p.maxParticles = n;
                               return "";
                           })
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Enum("simulationSpace",
              {{"Local", ParticleSystem::SimulationSpace::Local}, {"World", ParticleSystem::SimulationSpace::World}},
              &ParticleSystem::simulationSpace)
        .Field<int>("randomSeed", [](ParticleSystem& p, int seed) { p.randomSeed = static_cast<uint32_t>(seed); })
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier)
        .Field("sprite", &ParticleSystem::sprite)
        .Names(ContentName::SpritePath);

    registry.Register<Material>("Material").Field("color", &Material::color);
}

}  // namespace engine
