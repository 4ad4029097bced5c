/*
 * Draws a grid of row and column lines and scrolls it left with the course. SetObstacleLine makes
 * the lines once, lays them out and sets bMove; from then on Update shifts them each frame while a
 * run is playing. Both methods work on the ListObj of the base class, where the row lines come
 * first and the column lines follow.
 */
#include "game/run/ToolObstacleLine.h"

#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "game/run/BattleManager.h"

namespace zuli {

void ToolObstacleLine::SetObstacleLine(engine::GameObject* area, engine::Vector3 origin, float fSize, int iWidthCnt,
                                       int iHeightCnt) {
    if (!LineRenderer) return;
    // Lines are made only while the list is empty, so a later call lays out the existing ones
    // again, and the loops stop at the list's end if the new counts ask for more.
    if (iWidthCnt > 0 && iHeightCnt > 0 && ListObj.empty()) MakeLines(area, iWidthCnt + iHeightCnt);
    const float a = origin.x, b = origin.y;
    for (int i = 0; i < iWidthCnt && i < static_cast<int>(ListObj.size()); ++i) {
        const float y = b + static_cast<float>(i) * fSize;
        SetLine(*ListObj[static_cast<size_t>(i)], {a, y, 0}, {a + static_cast<float>(iHeightCnt) * fSize, y, 0});
    }
    for (int j = 0; j < iHeightCnt && iWidthCnt + j < static_cast<int>(ListObj.size()); ++j) {
        engine::LineRenderer& line = *ListObj[static_cast<size_t>(iWidthCnt + j)];
        const float x = a + static_cast<float>(j) * fSize;
        // A column ends on the last row line: with 3 rows at 0.5 apart it runs from b to b + 1.0.
        SetLine(line, {x, b, 0}, {x, b + static_cast<float>(iWidthCnt - 1) * fSize, 0});
        // 60 is tested before 10 because its multiples are multiples of 10 too: columns 0 and 60
        // get kSixtiethColumn, 10 and 50 get kTenthColumn.
        const engine::Color colour = j % 60 == 0 ? kSixtiethColumn : j % 10 == 0 ? kTenthColumn : kColumn;
        line.startColor = line.endColor = colour;
    }
    bMove = true;
}

void ToolObstacleLine::Update() {
    ToolLineSet::Update();
    if (!bMove || !BattleManager::IsInstanceExists()) return;
    const BattleManager& battle = BattleManager::Instance();
    if (!battle.m_GamePlaying) return;
    // The same step the course's actors take, so a pattern's cells stay on their lines.
    const float dx = battle.GetMoveObject() * engine().time().deltaTime();
    if (dx == 0) return;
    for (engine::LineRenderer* line : ListObj)
        for (int k = 0; k < 2; ++k) {
            // Both ends move by the same dx, so a line keeps its length and slope.
            engine::Vector3 p = line->GetPosition(k);
            p.x -= dx;
            line->SetPosition(k, p);
        }
}

}  // namespace zuli
