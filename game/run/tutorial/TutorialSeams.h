#pragma once

#include <functional>

#include "game/run/tutorial/TutorialData.h"

namespace zuli {

// The tutorial screen's side of the tutorial run, as the run controller plays the script.
class ITutorialScreen {
public:
    virtual ~ITutorialScreen() = default;
    // Shows one step; callback is called when the step's task is done.
    virtual void SetTutorial(const TutorialData& data, std::function<void()> callback) = 0;
    // The player out of sight, then on to the title screen.
    virtual void ScreenMove() = 0;
    // The level bar (Goal step): progress only.
    virtual void UpdateDistance(float /*fDis*/) {}
    virtual void ChangeBg() {}
};

// The lobby's side of the tutorial's lobby steps; the lobby sets itself here while it stands.
class ILobbyTutorial {
public:
    virtual ~ILobbyTutorial() = default;
    // Shows one lobby step on the lobby's step panel; callback goes on to the next step.
    virtual void SetLobbyTutorial(const TutorialData& data, std::function<void()> callback) = 0;
    // The lobby's step panel closes: the lobby half is over.
    virtual void TutoralClose() = 0;
    // Places the click step again on its (moved) target.
    virtual void ReSetLobbyTutorial() {}
};

}  // namespace zuli
