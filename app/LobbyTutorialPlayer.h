#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace zuli {
class TutorialObject;
}

namespace zuli::app {

class AppSession;

// Plays the lobby's tutorial steps as a player does, for pictures and tests: finds where the
// step on show asks to be tapped and taps there through the session's input.
class LobbyTutorialPlayer {
public:
    explicit LobbyTutorialPlayer(AppSession& session) : session_(session) {}

    // The lobby's step panel while it shows a step, else none.
    TutorialObject* Panel() const;
    // Where the step asks to be tapped (UI world point, y up): the talk's text, or the middle of
    // the mask's hole; none while a press there would not reach the talk or the highlighted
    // control (a panel on its way, a fade over everything, the target not registered yet).
    std::optional<engine::Vector2> TapPoint() const;
    // The middle of the control the click step on show points at, as it stands now; none for a
    // talk or a target not registered.
    std::optional<engine::Vector2> TargetCentre() const;
    // Frames until the tap point has stood still for a sixth of a second; none after limit frames.
    std::optional<engine::Vector2> Ready(int limit = 900);
    // A tap at point, twice for a talk (the first shows the whole text).
    void Tap(engine::Vector2 point);
    // The step on show, for messages: slot, index and its talk's text or click target.
    std::string Describe() const;

private:
    bool Reaches(engine::Vector2 world, const engine::GameObject& object) const;

    AppSession& session_;
};

}  // namespace zuli::app
