#pragma once

#include "engine/core/Math.h"
#include "game/run/ToolLineSet.h"

namespace zuli {

// The authoring overlay of the obstacle slots: one line per slot row and one per cell column,
// scrolling with the course, so a pattern's cells can be read off the screen.
class ToolObstacleLine : public ToolLineSet {
public:
    ToolObstacleLine() = default;
    ToolObstacleLine(const ToolObstacleLine& other) = default;

    static constexpr engine::Color kColumn{1, 0, 0, 1};
    static constexpr engine::Color kTenthColumn{1, 0.92f, 0.016f, 1};
    static constexpr engine::Color kSixtiethColumn{0, 0, 1, 1};

    // iWidthCnt row lines and iHeightCnt column lines from origin, fSize apart; the lines are
    // made on the first call with both counts positive. Then the grid scrolls.
    void SetObstacleLine(engine::GameObject* area, engine::Vector3 origin, float fSize, int iWidthCnt, int iHeightCnt);

    bool bMove = false;

    void Update() override;
};

}  // namespace zuli
