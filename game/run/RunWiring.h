#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "game/online/analytics/AnalyticsParameter.h"
#include "game/run/StageResultData.h"

namespace zuli {

class GameScreen;
class RunLinks;
class TableManager;

// The user's side of a run, as the user save has it when the run starts.
struct RunUser {
    std::string uid;
    int64_t coin = 0;
    int32_t highScore = 0;
};

// What a run takes from the rest of the game: the tables and the user's side.
struct RunSetup {
    const TableManager* tables = nullptr;
    int costumeIdx = 0;        // the user's current costume
    float scoreRate = 1;       // 1 plus the score skills of owned costumes and treasures
    float addPlayTime = 0;     // extra clock seconds from owned costumes and treasures
    RunUser user;
    // Sends a finished run's result; without one the result is taken as sent and the run
    // goes back to the lobby.
    std::function<void(const StageResultData&)> sendResult;
    // Told when a run reaches its result (the totals are final), before the result shows.
    std::function<void()> onResult;
    // Takes the costume and its bonuses anew before each run, so a costume worn since the
    // setup was made is the one the run plays in.
    std::function<void(RunSetup&)> refreshCostume;
    // Analytics events of the run ("stage_clear" from the result, ...).
    std::function<void(std::string_view event, std::span<const AnalyticsParameter> parameters)> analytics;
};

void SetRunSetup(RunSetup setup);
const RunSetup& CurrentRunSetup();
// The user save changed (a result was booked): the next run starts from this.
void UpdateRunUser(RunUser user);

// Puts the run together for the game screen's loading: the world (floor, roof, the player
// from its template), the run controller, the spawn director, the clock and the fever gauge,
// and the player's links to all of them. Called before BattleManager::Initialize.
void WireRun(GameScreen& screen);
// The scenery "Bg_Ruvo", made once from its template and kept across screens.
void EnsureScenery();
// After the run has ended: the player goes (released and destroyed) and the world is put away.
void ReleaseRunWorld();
// The player's links of the current run (items collected are counted there).
RunLinks& CurrentRunLinks();
// Sends a run's analytics event with the user's id and one parameter, through the setup's hook.
void LogRunEvent(std::string_view event, std::string_view key, int64_t value);

}  // namespace zuli
