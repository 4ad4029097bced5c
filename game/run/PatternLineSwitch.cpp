/*
 * Merges a process-wide forced flag with the game screen's own switches into the spawn director's
 * patternLines, and registers the two overlay components by name. The flag is read only while
 * WirePatternLines runs, so forcing the lines afterwards changes nothing until the next wiring.
 */
#include "game/run/PatternLineSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "game/run/EnemyManager.h"
#include "game/run/GameScreen.h"
#include "game/run/ToolMissileLine.h"
#include "game/run/ToolObstacleLine.h"

namespace zuli {

namespace {
bool forced = false;
}

void SetPatternLinesForced(bool on) { forced = on; }
bool PatternLinesForced() { return forced; }

void WirePatternLines(GameScreen& screen, EnemyManager& enemies) {
    EnemyManager::PatternLines& lines = enemies.patternLines;
    lines.missile = screen.MissilePatternLine || forced;
    lines.obstacle = screen.ObstaclePatternLine || forced;
    lines.area = screen.MoveRect;
    // Without a MoveRect both line pointers are null even when the switches are on, so a true
    // switch does not promise an overlay.
    lines.missileLine = screen.MoveRect ? screen.MoveRect->GetComponent<ToolMissileLine>() : nullptr;
    lines.obstacleLine = screen.MoveRect ? screen.MoveRect->GetComponent<ToolObstacleLine>() : nullptr;
}

void RegisterPatternLineComponents(engine::ComponentRegistry& r) {
    r.Register<ToolMissileLine>("ToolMissileLine")
        .Reference<engine::LineRenderer>("LineRenderer", &ToolMissileLine::LineRenderer);
    r.Register<ToolObstacleLine>("ToolObstacleLine")
        .Reference<engine::LineRenderer>("LineRenderer", &ToolObstacleLine::LineRenderer);
}

}  // namespace zuli
