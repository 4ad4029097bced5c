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

    // The tutorial's object waves: x in cells from the course origin, y in cells as a slot.
    virtual void AddTutorialCoin(int /*cell*/, int /*slot*/) {}
    virtual void AddTutorialFriend(int /*idx*/) {}
    virtual void AddTutorialGoal(float /*x*/) {}
    virtual void AddTutorialMagnet(int /*cell*/, int /*slot*/) {}
    // Every companion not yet following runs off; every coin on the course vanishes.
    virtual void DeleteFriend() {}
    virtual void DeleteCoin() {}
};

}  // namespace zuli
