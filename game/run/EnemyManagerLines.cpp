/*
 * Shows and clears the authoring overlays on the play area. Showing one needs both its switch and
 * its line object, while clearing needs only the line object, so an overlay whose switch has since
 * gone off is still released.
 */
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/run/EnemyManager.h"
#include "game/run/ToolMissileLine.h"
#include "game/run/ToolObstacleLine.h"

namespace zuli {

namespace {
constexpr int kGridRows = 13;
constexpr int kGridColumns = 1000;
}  // namespace

void EnemyManager::SetPatternLines() {
    const PatternLines& p = patternLines;
    if (p.missile && p.missileLine) {
        // The play area covers the whole view.
        float left = -6.4f, width = 12.8f;
        // Without a renderer the defaults stand: 12.8 units centred on zero, from -6.4 to 6.4.
        if (const engine::RenderSystem* render = engine().render()) {
            const engine::Camera& camera = render->camera();
            left = camera.ViewportToWorldPoint({0, 0, 0}).x;
            // Viewport x is 0 at the left edge and 1 at the right.
            width = camera.ViewportToWorldPoint({1, 0, 0}).x - left;
        }
        p.missileLine->SetMissileLine(p.area, left, width, DicMissilePos_);
    }
    if (p.obstacle && p.obstacleLine)
        p.obstacleLine->SetObstacleLine(p.area, {0, bottom_, 0}, fObstacleSize_, kGridRows, kGridColumns);
}

void EnemyManager::ReleasePatternLines() {
    if (patternLines.missileLine) patternLines.missileLine->Release();
    if (patternLines.obstacleLine) {
        patternLines.obstacleLine->Release();
        patternLines.obstacleLine->bMove = false;
    }
}

}  // namespace zuli
