#pragma once

namespace zuli {

// The run's ability bonuses from costumes, treasures and skills gained in the run.
struct AddAbility {
    float fObstacleTime = 0;
    float fAddGoalTime = 0;
    float fAddDashTime = 0;
    float fAddGiantTime = 0;
    float fAddMagnetTime = 0;
    float fAddClockItemTime = 0;
    float fFeverAddTime = 0;
    float fAddGameItemTime = 0;
    float fFeverChargingRate = 1;
    float fAddScoreRate = 1;

    void Reset() { *this = AddAbility{}; }
};

}  // namespace zuli
