/*
 * Builds ready-made tweens on a Transform. The calls end in MakeTransformTween, given the channel
 * to write and the goal packed into a TweenValue; the punch and shake calls then fill in further
 * fields of the new record. Nothing is read from the transform here: the start value is taken in
 * Startup, at the first step, so a tween that waits behind another continues from wherever that
 * one left the object.
 */
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween TweenManager::Move(Transform& t, Vector3 end, float duration) {
    return MakeTransformTween(TweenKind::Value, t, TransformChannel::Position, TweenValue::Of(end), duration);
}
// The goal sits in the first float of the value and the other three stay 0; the channel alone says
// which axis it belongs to.
Tween TweenManager::MoveX(Transform& t, float end, float duration) {
    return MakeTransformTween(TweenKind::Value, t, TransformChannel::PositionX, TweenValue::Of(end), duration);
}
Tween TweenManager::MoveY(Transform& t, float end, float duration) {
    return MakeTransformTween(TweenKind::Value, t, TransformChannel::PositionY, TweenValue::Of(end), duration);
}
Tween TweenManager::LocalMove(Transform& t, Vector3 end, float duration) {
    return MakeTransformTween(TweenKind::Value, t, TransformChannel::LocalPosition, TweenValue::Of(end), duration);
}
Tween TweenManager::LocalMoveX(Transform& t, float end, float duration) {
    return MakeTransformTween(TweenKind::Value, t, TransformChannel::LocalPositionX, TweenValue::Of(end), duration);
}
Tween TweenManager::LocalMoveY(Transform& t, float end, float duration) {
    return MakeTransformTween(TweenKind::Value, t, TransformChannel::LocalPositionY, TweenValue::Of(end), duration);
}
Tween TweenManager::Scale(Transform& t, Vector3 end, float duration) {
    return MakeTransformTween(TweenKind::Value, t, TransformChannel::LocalScale, TweenValue::Of(end), duration);
}
// Uniform on all three axes, z included: an end of 2 becomes (2, 2, 2).
Tween TweenManager::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}
// The goal is not reduced to the shorter way round: from a start read as 350, an end of 10 turns
// back through 340 degrees.
Tween TweenManager::Rotate(Transform& t, float endDegrees, float duration) {
    return MakeTransformTween(TweenKind::Value, t, TransformChannel::Rotation, TweenValue::Of(endDegrees), duration);
}
Tween TweenManager::LocalRotate(Transform& t, Vector3 endEuler, float duration) {
    return MakeTransformTween(TweenKind::Value, t, TransformChannel::LocalRotation, TweenValue::Of(endEuler),
                              duration);
}

Tween TweenManager::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Tween tween = MakeTransformTween(TweenKind::Punch, t, TransformChannel::LocalScale, TweenValue::Of(punch), duration);
    // Records never move in the pool, so the reference stays good while the fields are filled in,
    // ahead of the first step that draws with them.
    TweenRecord& r = rec(tween.index_);
    r.vibrato = vibrato;
    r.spread = elasticity;
    return tween;
}

Tween TweenManager::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Tween tween =
        MakeTransformTween(TweenKind::Punch, t, TransformChannel::LocalPosition, TweenValue::Of(punch), duration);
    TweenRecord& r = rec(tween.index_);
    r.vibrato = vibrato;
    r.spread = elasticity;
    return tween;
}

Tween TweenManager::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    Tween tween =
        MakeTransformTween(TweenKind::Shake, t, TransformChannel::LocalPosition, TweenValue::Of(strength), duration);
    TweenRecord& r = rec(tween.index_);
    r.vibrato = vibrato;
    // For a shake, spread holds degrees where a punch keeps its elasticity; Vibration::Shake
    // clamps it to 0..180 when drawing.
    r.spread = randomness;
    r.fadeOut = fadeOut;
    return tween;
}

// The offset is added to the scale, not multiplied in: a strength of 0.5 on a scale of 2 keeps x
// between 1.5 and 2.5.
Tween TweenManager::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    Tween tween =
        MakeTransformTween(TweenKind::Shake, t, TransformChannel::LocalScale, TweenValue::Of(strength), duration);
    TweenRecord& r = rec(tween.index_);
    r.vibrato = vibrato;
    r.spread = randomness;
    r.fadeOut = fadeOut;
    return tween;
}

}  // namespace engine
