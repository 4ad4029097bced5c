#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/actors/BaseObj.h"

namespace engine {
class Collider2D;
}

namespace zuli {

// Who learns that the player swam through a trigger (the spawn director).
class ITriggerOwner {
public:
    virtual ~ITriggerOwner() = default;
    virtual void SetTrigger(int Idx) = 0;
};

// A trigger line of the course (ids above 90) across the whole play area; it fires once.
class TriggerObj : public BaseObj {
public:
    static constexpr int32_t kInPlay = 0;
    static constexpr int32_t kReleased = 1;  // free for reuse

    int32_t State = kReleased;
    int32_t Idx = 0;
    ITriggerOwner* Owner = nullptr;

    // _TriggerPos is the play area's (bottom, height); only the x of _Pos is used.
    void LoadTriggerActor(int _Idx, engine::Vector3 _Pos, float _Size, engine::Vector2 _TriggerPos);
    void HitTrigger();
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Release() override;
};

}  // namespace zuli
