/*
 * Places one horizontal line per missile height, from left to left + width: -6 and 12 give a line
 * from x = -6 to 6. The first call fixes the number of lines until Release; later calls only move
 * them.
 */
#include "game/run/ToolMissileLine.h"

#include "engine/render/LineRenderer.h"

namespace zuli {

void ToolMissileLine::SetMissileLine(engine::GameObject* area, float left, float width, std::span<const float> heights) {
    if (!LineRenderer || heights.empty()) return;
    if (ListObj.empty()) MakeLines(area, static_cast<int>(heights.size()));
    for (size_t i = 0; i < heights.size() && i < ListObj.size(); ++i)
        SetLine(*ListObj[i], {left, heights[i], 0}, {left + width, heights[i], 0});
}

}  // namespace zuli
