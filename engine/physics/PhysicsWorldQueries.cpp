/*
 * Finds one collider under a point or a turned box, among the layers set in a bit mask. Parked
 * bodies are placed first; then Box2D offers fixtures whose boxes are near, and a callback tests
 * layer and exact shape. The search ends at the first hit, so among several overlapping colliders
 * the broad phase's order decides. Null means no hit.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsDetail.h"
#include "engine/physics/PhysicsWorld.h"

// The world's overlap queries.
namespace engine {

using physics_detail::HandleOf;
using physics_detail::ToB2;

namespace {

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(const ContactTracker& contacts, b2Vec2 point, uint32_t mask)
        : contacts_(contacts), point_(point), mask_(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        const uint32_t h = HandleOf(fixture);
        // Bit n admits layer n: a mask of 4 lets through layer 2 alone. Returning true asks Box2D
        // for the next fixture.
        if (!((mask_ >> contacts_.layerOf(h)) & 1u) || !fixture->TestPoint(point_)) return true;
        hit = contacts_.Resolve(h);
        // A handle that resolves to nothing leaves hit null, and the search goes on.
        return hit == nullptr;
    }
    Collider2D* hit = nullptr;

private:
    const ContactTracker& contacts_;
    b2Vec2 point_;
    uint32_t mask_;
};

class BoxQuery final : public b2QueryCallback {
public:
    BoxQuery(const ContactTracker& contacts, const b2PolygonShape& box, uint32_t mask)
        : contacts_(contacts), box_(box), mask_(mask) {
        identity_.SetIdentity();
    }
    bool ReportFixture(b2Fixture* fixture) override {
        const uint32_t h = HandleOf(fixture);
        if (!((mask_ >> contacts_.layerOf(h)) & 1u)) return true;
        // The query box already has its corners in world space, hence the identity transform.
        if (!b2TestOverlap(&box_, 0, fixture->GetShape(), 0, identity_, fixture->GetBody()->GetTransform()))
            return true;
        hit = contacts_.Resolve(h);
        return hit == nullptr;
    }
    Collider2D* hit = nullptr;

private:
    const ContactTracker& contacts_;
    const b2PolygonShape& box_;
    b2Transform identity_;
    uint32_t mask_;
};

}  // namespace

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    UnparkAll();
    PointQuery query(*contacts_, ToB2(point), layerMask);
    b2AABB aabb;
    // The margin only gathers candidates; TestPoint still uses the exact point.
    aabb.lowerBound = ToB2(point) - b2Vec2(0.001f, 0.001f);
    aabb.upperBound = ToB2(point) + b2Vec2(0.001f, 0.001f);
    world_->QueryAABB(&query, aabb);
    return query.hit;
}

Collider2D* PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, uint32_t layerMask) const {
    UnparkAll();
    b2PolygonShape box;
    // Negative sizes count as positive and thin ones get a minimum, as a polygon needs area: (-4,
    // 0) gives half sizes 2 and 0.001.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 0.001f), std::max(std::fabs(size.y) * 0.5f, 0.001f),
                 ToB2(center), angleDegrees * Mathf::Deg2Rad);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB aabb;
    box.ComputeAABB(&aabb, identity, 0);
    BoxQuery query(*contacts_, box, layerMask);
    world_->QueryAABB(&query, aabb);
    return query.hit;
}

}  // namespace engine
