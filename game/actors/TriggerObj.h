#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/actors/BaseObj.h"

namespace zuli {

// A trigger of the course (ids above 90); touching it asks the director for its pattern.
class TriggerObj : public BaseObj {
public:
    static constexpr int32_t kInPlay = 0;
    static constexpr int32_t kReleased = 1;  // free for reuse

    int32_t State = kReleased;
    int32_t Idx = 0;
    float Bottom = 0, Height = 0;  // the play area handed over as TriggerPos

    void LoadTriggerActor(int _Idx, engine::Vector3 _Pos, float _Size, engine::Vector2 _TriggerPos);
    void Update() override;
    void Release() override;
};

}  // namespace zuli
