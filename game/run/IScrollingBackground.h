#pragma once

#include "game/run/Decimal.h"

namespace zuli {

// The scrolling scenery behind a run, as the game and tutorial screens drive it.
class IScrollingBackground {
public:
    virtual ~IScrollingBackground() = default;
    // The next scenery, with the goal rock passing first.
    virtual void ChangeSprite() = 0;
    virtual void SetScrollSpeed(float speed) = 0;
    // The first scenery (1: the tutorial's), rock back, goal display off.
    virtual void InitGameSprite(int tutorial) = 0;
    // The goal display's texts for the goal that passes next.
    virtual void SetGoalText(const Decimal& score, float lifeTime, float addTime) = 0;
};

}  // namespace zuli
