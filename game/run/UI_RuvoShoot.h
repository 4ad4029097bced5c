#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class CloneMap;
}  // namespace engine

namespace zuli {

// The touch control over the whole play area: held, the player rises (Space does the same);
// and the pause, from the pause button, a desktop's pause key (P or Pause) or when the
// program loses focus.
class UI_RuvoShoot : public engine::Component {
public:
    UI_RuvoShoot() = default;
    UI_RuvoShoot(const UI_RuvoShoot& other);

    engine::Button* ClickBtn = nullptr;
    engine::Button* PauseBtn = nullptr;

    // Time stops and the pause popup opens; when it cannot open (or cannot be told how to end
    // the pause) the time runs on at once, so the game never freezes with no way out.
    void Pause();
    // Called by the program when it gains or loses focus.
    void OnApplicationFocus(bool focus);
    // The pause key: pauses unless a popup is open or the swimmer escapes.
    void OnPauseKey();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Down();
    void Up();
    void Unbind();

    int pressedId_ = -1, releasedId_ = -1, pauseId_ = -1;
    bool held_ = false;      // the touch control is down
    bool keyHeld_ = false;   // Space is down
    bool scaled_ = false;
};

}  // namespace zuli
