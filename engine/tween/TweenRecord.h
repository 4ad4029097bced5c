#pragma once

#include <cstdint>
#include <functional>
#include <variant>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Transform;

// A float, a Vector2, a Vector3 or a Color as up to four floats, tweened component by component.
struct TweenValue {
    float v[4]{};

    static TweenValue Of(float f) { return {{f, 0, 0, 0}}; }
    static TweenValue Of(Vector2 p) { return {{p.x, p.y, 0, 0}}; }
    static TweenValue Of(Vector3 p) { return {{p.x, p.y, p.z, 0}}; }
    static TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    float AsFloat() const { return v[0]; }
    Vector2 AsVector2() const { return {v[0], v[1]}; }
    Vector3 AsVector3() const { return {v[0], v[1], v[2]}; }
    Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }

    TweenValue operator+(const TweenValue& o) const {
        return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}};
    }
    TweenValue operator-(const TweenValue& o) const {
        return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}};
    }
    TweenValue operator*(float s) const { return {{v[0] * s, v[1] * s, v[2] * s, v[3] * s}}; }
};

template <class T>
struct TweenAccess {
    std::function<T()> get;
    std::function<void(T)> set;
};

// What a transform tween writes. The single-axis channels tween one float.
enum class TransformChannel : uint8_t {
    Position, PositionX, PositionY,
    LocalPosition, LocalPositionX, LocalPositionY,
    LocalScale,
    Rotation,       // world degrees about the view axis
    LocalRotation,  // local Euler angles
};

// A transform written directly: no std::function to build, so a warm pool makes one without
// touching the heap.
struct TransformAccess {
    Transform* transform = nullptr;
    TransformChannel channel = TransformChannel::Position;
};

using AnyTweenAccess = std::variant<std::monostate, TweenAccess<float>, TweenAccess<Vector2>, TweenAccess<Vector3>,
                                    TweenAccess<Color>, TransformAccess>;

enum class TweenKind : uint8_t { Value, Punch, Shake, Sequence, Callback, Interval };

// How a sequence child found its place.
enum class SequencePlacement : uint8_t { Append, Join, Insert };

inline constexpr uint32_t kNoTween = 0xFFFFFFFFu;

// One pooled tween, sequence, sequence callback or interval. Its place in the pool is fixed for
// the life of the manager; the generation changes each time it is killed, which retires every
// handle on it.
struct TweenRecord {
    AnyTweenAccess access;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;  // a callback child: onComplete

    TweenValue start, end, change;  // punch and shake: end holds the strength
    const void* target = nullptr;
    const GameObject* link = nullptr;    // set by SetLink
    const GameObject* writes = nullptr;  // the object a transform tween writes into

    uint32_t self = kNoTween;  // its own place in the pool
    uint32_t generation = 0;
    uint32_t stamp = 0;  // changes when the tween is controlled, so a step in progress stops
    // Sequence tree. Children stay in the order they were added until the sequence starts, then
    // are sorted by their place in it.
    uint32_t parent = kNoTween, firstChild = kNoTween, lastChild = kNoTween;
    uint32_t next = kNoTween, prev = kNoTween;

    float duration = 0;  // one loop; an interval: its length
    float delay = 0;
    float delayLeft = 0;
    float position = 0;  // in the current loop, 0..duration
    float place = 0;     // where it starts in its sequence
    float anchor = 0;    // the time given to Insert
    float cursor = -1;   // a sequence's last drawn time on its own timeline; below 0 before its start
    float spread = 0;    // punch: elasticity; shake: randomness in degrees
    int loops = 1;       // -1: endless
    int loop = 0;        // index of the current loop
    int vibrato = 0;
    uint32_t seed = 0;

    TweenKind kind = TweenKind::Value;
    SequencePlacement placement = SequencePlacement::Append;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool alive = false;
    bool playing = false;
    bool started = false;
    bool complete = false;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool hasStart = false;  // start value given (From), not read when starting
    bool muted = false;     // a nested tween whose object is gone: it no longer writes or calls
    bool fadeOut = true;

    bool endless() const { return loops < 0; }
    bool nested() const { return parent != kNoTween; }
};

}  // namespace engine
