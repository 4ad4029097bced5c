#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zuli {

class EnemyManager;
class GameScreen;

// The session's choice (--overlays) to draw the authoring overlays in every run, over the
// game screen's own switches.
void SetPatternLinesForced(bool on);
bool PatternLinesForced();

// Hands the spawn director the game screen's overlay switches and the overlays on its play
// area (MoveRect), which it sets up when the run is prepared.
void WirePatternLines(GameScreen& screen, EnemyManager& enemies);

// ToolMissileLine and ToolObstacleLine, placeable on the game screen's template.
void RegisterPatternLineComponents(engine::ComponentRegistry& registry);

}  // namespace zuli
