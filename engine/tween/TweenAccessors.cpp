/*
 * Moves values between a tween record and whatever it animates. TweenManager::Read and Write look
 * at which alternative the record's access holds: a transform channel goes on to ReadTransform or
 * WriteTransform, while the typed accessors call their own get or set function. Both paths carry
 * the value in a TweenValue, so the type stored by a read has to match the one taken out by the
 * write on the same channel. A muted record is cut off from its target in both directions.
 */
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Dereferences the transform without a test, so the caller has to rule out null first, as Read
// does. Whole-vector channels yield a Vector3, while single axes and Rotation yield a float.
TweenValue ReadTransform(const TransformAccess& a) {
    const Transform& t = *a.transform;
    switch (a.channel) {
        case TransformChannel::Position: return TweenValue::Of(t.position());
        case TransformChannel::PositionX: return TweenValue::Of(t.position().x);
        case TransformChannel::PositionY: return TweenValue::Of(t.position().y);
        case TransformChannel::LocalPosition: return TweenValue::Of(t.localPosition());
        case TransformChannel::LocalPositionX: return TweenValue::Of(t.localPosition().x);
        case TransformChannel::LocalPositionY: return TweenValue::Of(t.localPosition().y);
        case TransformChannel::LocalScale: return TweenValue::Of(t.localScale());
        case TransformChannel::Rotation: return TweenValue::Of(t.rotationZ());
        case TransformChannel::LocalRotation: return TweenValue::Of(t.localEulerAngles());
    }
    return {};
}

// Needs a non-null transform, which Write checks, and a value of the channel's own type: a float
// for one axis or Rotation, a Vector3 for the rest.
void WriteTransform(const TransformAccess& a, const TweenValue& v) {
    Transform& t = *a.transform;
    switch (a.channel) {
        case TransformChannel::Position: t.SetPosition(v.AsVector3()); return;
        case TransformChannel::PositionX: {
            // One axis is written by reading the current position, replacing that axis and storing
            // the whole vector. With the position at (1, 2, 3), a PositionX value of 5 stores (5,
            // 2, 3). Reading afresh at each write lets separate X and Y tweens run on one
            // transform without undoing each other.
            Vector3 p = t.position();
            p.x = v.AsFloat();
            t.SetPosition(p);
            return;
        }
        case TransformChannel::PositionY: {
            Vector3 p = t.position();
            p.y = v.AsFloat();
            t.SetPosition(p);
            return;
        }
        case TransformChannel::LocalPosition: t.SetLocalPosition(v.AsVector3()); return;
        case TransformChannel::LocalPositionX: {
            Vector3 p = t.localPosition();
            p.x = v.AsFloat();
            t.SetLocalPosition(p);
            return;
        }
        case TransformChannel::LocalPositionY: {
            Vector3 p = t.localPosition();
            p.y = v.AsFloat();
            t.SetLocalPosition(p);
            return;
        }
        case TransformChannel::LocalScale: t.SetLocalScale(v.AsVector3()); return;
        case TransformChannel::Rotation: t.SetRotationZ(v.AsFloat()); return;
        case TransformChannel::LocalRotation: t.SetLocalEulerAngles(v.AsVector3()); return;
    }
}

}  // namespace

TweenValue TweenManager::Read(const TweenRecord& r) {
    // Comes before any look at the access, because a record is muted when its object is destroyed
    // and the transform pointer or getter may then lead to something gone.
    if (r.muted) return r.start;
    if (const auto* a = std::get_if<TransformAccess>(&r.access)) return a->transform ? ReadTransform(*a) : TweenValue{};
    if (const auto* a = std::get_if<TweenAccess<float>>(&r.access)) return a->get ? TweenValue::Of(a->get()) : TweenValue{};
    if (const auto* a = std::get_if<TweenAccess<Vector2>>(&r.access))
        return a->get ? TweenValue::Of(a->get()) : TweenValue{};
    if (const auto* a = std::get_if<TweenAccess<Vector3>>(&r.access))
        return a->get ? TweenValue::Of(a->get()) : TweenValue{};
    if (const auto* a = std::get_if<TweenAccess<Color>>(&r.access))
        return a->get ? TweenValue::Of(a->get()) : TweenValue{};
    // Reached when the access is std::monostate, as in the tweens DelayedCall makes, which animate
    // nothing.
    return {};
}

void TweenManager::Write(TweenRecord& r, const TweenValue& v) {
    // A muted child keeps its place in the sequence's timing, but its values are dropped here.
    if (r.muted) return;
    if (auto* a = std::get_if<TransformAccess>(&r.access)) {
        if (a->transform) WriteTransform(*a, v);
    } else if (auto* a = std::get_if<TweenAccess<float>>(&r.access)) {
        if (a->set) a->set(v.AsFloat());
    } else if (auto* a = std::get_if<TweenAccess<Vector2>>(&r.access)) {
        if (a->set) a->set(v.AsVector2());
    } else if (auto* a = std::get_if<TweenAccess<Vector3>>(&r.access)) {
        if (a->set) a->set(v.AsVector3());
    } else if (auto* a = std::get_if<TweenAccess<Color>>(&r.access)) {
        if (a->set) a->set(v.AsColor());
    }
}

}  // namespace engine
