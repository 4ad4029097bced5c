#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace zuli {

// The base of every full-size screen, on the root of the screen's template. The screen manager
// drives it: OnLoading runs to its end before OnEnter; OnExit when the screen is put away.
class ScreenBase : public engine::Component {
public:
    ScreenBase() = default;
    ScreenBase(const ScreenBase& other) : engine::Component(other) {}

    virtual void OnEnter() {}
    virtual void OnExit() {}
    // Runs across frames before OnEnter; the default waits one frame.
    virtual engine::Routine OnLoading();
    // Runs when a pushed screen comes back.
    virtual engine::Routine OnPop();
    // The back key reached this screen.
    virtual void OnAndroidEscape() {}
};

}  // namespace zuli
