#pragma once

namespace zuli {

class IRunPlayer;

// The spawn director's side of the run.
class IEnemyManager {
public:
    virtual ~IEnemyManager() = default;

    // One cell: the play area's height divided by 12, in world units.
    virtual float fObstacleSize() const = 0;
    virtual void Initialize(IRunPlayer* /*player*/) {}
    virtual void StartMissilePattern(int /*round*/) {}
    virtual void SetObstaclePattern() {}
    virtual void SetTime(float /*fCurrentTime*/) {}
    virtual void Release() {}
};

}  // namespace zuli
