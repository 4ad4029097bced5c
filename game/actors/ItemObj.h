#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "game/actors/BaseObj.h"

namespace zuli {

// An item of the course or of a trigger (types 50 to 90).
class ItemObj : public BaseObj {
public:
    static constexpr int32_t kMoving = 0;
    static constexpr int32_t kReleased = 2;  // free for reuse

    int32_t MoveState = kReleased;
    int32_t Flag = 0;  // 1: sent by a trigger

    void LoadItemActor(int _Idx, engine::Vector3 _Pos, float _Size, int _Flag, std::string_view lookPath = {});
    void Update() override;
    void Release() override;
};

}  // namespace zuli
