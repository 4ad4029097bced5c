#pragma once

#include <functional>

#include "game/frame/popups/UIPopupScale.h"
#include "game/run/IPausePopup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zuli {

// The pause: the game holds (time scale 0) until the player goes on or gives up; leaving the
// popup by any way puts the time back.
class Popup_Pause : public UIPopupScale, public IPausePopup {
public:
    Popup_Pause() = default;
    Popup_Pause(const Popup_Pause& other);

    void Set(std::function<void()> onContinue, std::function<void()> onStop) override;
    void EventContinueClick();
    void EventStopClick();
    void OnClose();
    void SetHide();

    engine::Text* PauseText = nullptr;
    engine::Text* PlayText = nullptr;
    engine::Text* ExitText = nullptr;
    engine::GameObject* buttonExitObj = nullptr;
    engine::Button* btnContinue = nullptr;
    engine::Button* btnStop = nullptr;
    std::function<void()> EventContinue, EventStop;

    void OnEnter() override;
    void OnExit() override;
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    int continueListener_ = -1, stopListener_ = -1;
};

}  // namespace zuli
