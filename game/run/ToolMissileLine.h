#pragma once

#include <span>

#include "game/run/ToolLineSet.h"

namespace zuli {

// The authoring overlay of the missile heights: one line across the play area per height.
class ToolMissileLine : public ToolLineSet {
public:
    ToolMissileLine() = default;
    ToolMissileLine(const ToolMissileLine& other) = default;

    // left and width: the play area's extent in world units. Nothing without a template or
    // heights; the lines are made on the first call and placed anew on every call.
    void SetMissileLine(engine::GameObject* area, float left, float width, std::span<const float> heights);
};

}  // namespace zuli
