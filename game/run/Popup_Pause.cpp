/*
 * Set stores the two callbacks and decides whether the exit button shows; a click then runs its
 * callback and ends in SetHide, which drops both and closes the popup. Time is restarted in
 * OnExit, not in the click handlers.
 */
#include "game/run/Popup_Pause.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/run/BattleManager.h"

namespace zuli {

// The callbacks and listener numbers are left out, so a clone starts with none and adds its own
// listeners in Awake.
Popup_Pause::Popup_Pause(const Popup_Pause& other)
    : UIPopupScale(other),
      PauseText(other.PauseText),
      PlayText(other.PlayText),
      ExitText(other.ExitText),
      buttonExitObj(other.buttonExitObj),
      btnContinue(other.btnContinue),
      btnStop(other.btnStop) {}

void Popup_Pause::OnCloned(const engine::CloneMap& map) {
    UIPopupScale::OnCloned(map);
    if (PauseText) PauseText = map.Map(PauseText);
    if (PlayText) PlayText = map.Map(PlayText);
    if (ExitText) ExitText = map.Map(ExitText);
    if (buttonExitObj) buttonExitObj = map.Map(buttonExitObj);
    if (btnContinue) btnContinue = map.Map(btnContinue);
    if (btnStop) btnStop = map.Map(btnStop);
}

void Popup_Pause::Awake() {
    UIPopupScale::Awake();
    if (btnContinue) continueListener_ = btnContinue->onClick.AddListener([this] { EventContinueClick(); });
    if (btnStop) stopListener_ = btnStop->onClick.AddListener([this] { EventStopClick(); });
}

void Popup_Pause::OnEnter() {
    if (PauseText) PauseText->SetText(LocalString::Get("text_pause"));
    if (PlayText) PlayText->SetText(LocalString::Get("text_pause_goon"));
    if (ExitText) ExitText->SetText(LocalString::Get("text_pause_stop"));
}

void Popup_Pause::Set(std::function<void()> onContinue, std::function<void()> onStop) {
    EventContinue = std::move(onContinue);
    EventStop = std::move(onStop);
    const bool tutorial = BattleManager::IsInstanceExists() && BattleManager::Instance().IsTutorialMode();
    // Set both ways, so a popup used again after the tutorial gets its exit button back. Without a
    // BattleManager the run counts as no tutorial.
    if (buttonExitObj) buttonExitObj->SetActive(!tutorial);
}

void Popup_Pause::EventContinueClick() {
    // Held in a local, the callback stays alive while it runs, whatever happens to the member.
    // SetHide comes after it and would clear any callbacks it had newly set here.
    std::function<void()> go = std::move(EventContinue);
    if (go) go();
    SetHide();
}

void Popup_Pause::EventStopClick() {
    std::function<void()> stop = std::move(EventStop);
    if (stop) stop();
    SetHide();
}

void Popup_Pause::SetHide() {
    EventContinue = nullptr;
    EventStop = nullptr;
    ClosePopup(false);
}

// Closes without running either callback.
void Popup_Pause::OnClose() { ClosePopup(false); }

void Popup_Pause::OnExit() {
    // However the pause is left (a button, the back key, a forced close), the game goes on.
    engine().time().SetTimeScale(1);
}

}  // namespace zuli
