#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class GameObject;
class Transform;

// Owns every tween and sequence in a pool of records and steps them once per frame, on scaled
// or unscaled time. A tween made before the engine's tween phase of a frame is first stepped in
// that phase; one made by a callback during the phase waits for the next frame.
//
// Callbacks may create, control and kill any tween, the running one included. Records freed
// while callbacks run are reused only after the outermost call returns.
//
// Transform tweens write the transform directly and die with its object (a nested one falls
// silent); their target (for Kill(target)) is the Transform. Rotations take the angles as given,
// so tweening to 360 turns a full circle.
class TweenManager {
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills the tweens linked to an object that is being destroyed; nested ones fall silent.
    void OnObjectDestroyed(const GameObject& object);

    // A value from get() to end. Captures small enough for std::function's own buffer (two
    // pointers) keep a warm pool free of allocations.
    Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
    Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

    Tween Move(Transform& transform, Vector3 end, float duration);
    Tween MoveX(Transform& transform, float end, float duration);
    Tween MoveY(Transform& transform, float end, float duration);
    Tween LocalMove(Transform& transform, Vector3 end, float duration);
    Tween LocalMoveX(Transform& transform, float end, float duration);
    Tween LocalMoveY(Transform& transform, float end, float duration);
    Tween Scale(Transform& transform, Vector3 end, float duration);
    Tween Scale(Transform& transform, float end, float duration);
    // World degrees about the view axis.
    Tween Rotate(Transform& transform, float endDegrees, float duration);
    Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration);

    // Swings the local scale or position out by punch and back to rest: vibrato swings in all,
    // elasticity how far past rest they go (0..1).
    Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                        float elasticity = 1);
    // Shakes the local position or scale in the view plane through vibrato points of up to
    // strength, each about opposite the last (randomness degrees of spread), back to rest.
    Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
    Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);

    Sequence CreateSequence();
    // Calls f once after delay seconds (its OnComplete).
    Tween DelayedCall(float delay, std::function<void()> f);

    // Top-level tweens with that target; returns how many.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);
    // A live, playing top-level tween has that target.
    bool IsTweening(const void* target) const;
    void KillAll(bool complete = false);

    // Live tweens and sequences, nested ones included.
    int liveCount() const { return live_; }
    // Records made so far (live or free).
    size_t poolSize() const { return chunks_.size() * kChunk; }

private:
    friend class TweenHandle;
    friend class Tween;
    friend class Sequence;

    static constexpr uint32_t kChunk = 64;

    struct Entry {
        uint32_t index;
        uint32_t generation;
    };
    struct LinkEntry {
        const GameObject* object;
        uint32_t index;
        uint32_t generation;
    };
    // A point on a tween's timeline: loop index and time in it, or its end, or before its start.
    struct Place {
        int loop = 0;
        float position = 0;
        bool end = false;
        bool before = false;
    };
    // Whether the top-level tween being stepped is still the one it was.
    struct StepGuard {
        const TweenRecord* root;
        uint32_t generation;
        uint32_t stamp;
        bool ok() const { return root->generation == generation && root->stamp == stamp && root->alive; }
    };
    // Holds frees back while callbacks may still run on the stack.
    class Busy {
    public:
        explicit Busy(TweenManager& m) : m_(m) { ++m_.busy_; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenManager& m_;
    };

    TweenRecord& rec(uint32_t index) { return chunks_[index / kChunk][index % kChunk]; }
    const TweenRecord& rec(uint32_t index) const { return chunks_[index / kChunk][index % kChunk]; }
    TweenRecord* Resolve(uint32_t index, uint32_t generation);
    const TweenRecord* Resolve(uint32_t index, uint32_t generation) const;
    TweenRecord* ResolveTop(uint32_t index, uint32_t generation);
    // Not yet started, nor inside a sequence that has.
    bool Fresh(const TweenRecord& r) const;
    const TweenRecord& RootOf(const TweenRecord& r) const;

    uint32_t Allocate(TweenKind kind);
    Tween MakeTween(TweenKind kind, AnyTweenAccess access, TweenValue end, float duration);
    Tween MakeTransformTween(TweenKind kind, Transform& transform, TransformChannel channel, TweenValue end,
                             float duration);
    void Grow();
    void FlushFrees();
    void NoteLinked(const TweenRecord& r, const GameObject* object);
    void Reset(TweenRecord& r);

    // Control, by handle.
    void Kill(uint32_t index, uint32_t generation, bool complete);
    void Complete(uint32_t index, uint32_t generation);
    void Rewind(uint32_t index, uint32_t generation, bool andPlay);
    void Pause(uint32_t index, uint32_t generation, bool playing);
    void Goto(uint32_t index, uint32_t generation, float time, bool andPlay);
    void KillRecord(TweenRecord& r);
    void ReleaseChildren(TweenRecord& r);
    void CompleteRecord(TweenRecord& r);

    // Sequence building.
    void AddToSequence(uint32_t index, uint32_t generation, const TweenHandle& child, SequencePlacement placement,
                       float time);
    void AddToSequence(uint32_t index, uint32_t generation, TweenKind kind, float time, SequencePlacement placement,
                       std::function<void()> callback);
    void Adopt(TweenRecord& sequence, TweenRecord& child);
    void Layout(TweenRecord& sequence);
    void SortChildren(TweenRecord& sequence);

    // Timeline (TweenTimeline.cpp).
    void Step(TweenRecord& r, float deltaTime);
    bool Startup(TweenRecord& r, bool fire, const StepGuard& guard);
    Place Advance(const TweenRecord& r, float deltaTime) const;
    Place PlaceAt(const TweenRecord& r, float time) const;
    bool MoveTo(TweenRecord& r, Place place, bool fire, bool fireComplete, const StepGuard& guard);
    bool MoveSequence(TweenRecord& s, Place place, bool fire, const StepGuard& guard);
    bool RenderChildren(TweenRecord& s, float from, float to, bool fire, const StepGuard& guard);
    bool MoveChild(TweenRecord& child, float localTime, bool fire, const StepGuard& guard);
    void ApplyValue(TweenRecord& r, float t);
    static float Full(const TweenRecord& r);
    static bool Backward(const TweenRecord& r, int loop);

    // Reading and writing the tweened value (TweenAccessors.cpp).
    static TweenValue Read(const TweenRecord& r);
    static void Write(TweenRecord& r, const TweenValue& value);

    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> pendingFree_;
    std::vector<Entry> active_;
    // Records linked to an object, so a destroyed object is looked up without a walk of the pool.
    std::vector<LinkEntry> linked_;
    int busy_ = 0;
    int live_ = 0;
    uint32_t shakeSeed_ = 0x5EED5EEDu;
};

}  // namespace engine
