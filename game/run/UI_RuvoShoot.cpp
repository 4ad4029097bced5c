/*
 * Turns the touch button and the hold key into the battle's move control, and opens the pause
 * popup. Awake hooks up the two buttons; Update polls the input system for the key, the pause key
 * and a lost focus. The pause button, the pause key and the focus loss all end in Pause, which
 * stops time and hands the popup the two ways of starting it again. Unbind takes the listeners off
 * when the object is destroyed.
 */
#include "game/run/UI_RuvoShoot.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/OwnComponent.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/BattleManager.h"
#include "game/run/IPausePopup.h"

namespace zuli {

// Copies the button references only. The listener ids stay at -1 in the copy, since they belong to
// the original's registrations; the copy's own Awake makes new ones.
UI_RuvoShoot::UI_RuvoShoot(const UI_RuvoShoot& other)
    : engine::Component(other), ClickBtn(other.ClickBtn), PauseBtn(other.PauseBtn) {}

void UI_RuvoShoot::Awake() {
    // The factor multiplies the current scale, so scaled_ keeps it to one time: 1.2 applied twice
    // would give 1.44.
    if (ClickBtn && !scaled_) {
        scaled_ = true;
        const engine::Vector2 f = UIMainRoot::Instance() ? UIMainRoot::Instance()->ScaleFactor() : engine::Vector2{1, 1};
        engine::Transform& t = ClickBtn->transform();
        const engine::Vector3 s = t.localScale();
        t.SetLocalScale({s.x * f.x, s.y * f.y, s.z});
    }
    if (ClickBtn) {
        pressedId_ = ClickBtn->onPressed.AddListener([this] { Down(); });
        releasedId_ = ClickBtn->onReleased.AddListener([this] { Up(); });
    }
    if (PauseBtn) pauseId_ = PauseBtn->onClick.AddListener([this] { Pause(); });
}

void UI_RuvoShoot::Down() {
    held_ = true;
    BattleManager::Instance().MoveControlDown();
}

void UI_RuvoShoot::Up() {
    held_ = false;
    BattleManager::Instance().MoveControlUp();
}

void UI_RuvoShoot::Update() {
    engine::InputSystem* input = engine().input();
    if (!input) return;
    if (input->GetFocusLost()) OnApplicationFocus(false);
    if (input->GetPauseDown()) OnPauseKey();
    // keyHeld_ pairs each MoveControlDown of the key with one MoveControlUp, however many frames
    // the key stays down.
    if (input->GetHoldDown() && !keyHeld_) {
        keyHeld_ = true;
        BattleManager::Instance().MoveControlDown();
    }
    // The release also counts when the key is simply no longer held, so a key-up event that never
    // arrived cannot leave the player rising.
    if ((input->GetHoldUp() || !input->GetHold()) && keyHeld_) {
        keyHeld_ = false;
        BattleManager::Instance().MoveControlUp();
    }
}

void UI_RuvoShoot::OnDisable() {
    // A control hidden while held must not leave the player rising.
    if (keyHeld_ && BattleManager::IsInstanceExists()) BattleManager::Instance().MoveControlUp();
    // Cleared even without a battle, so that once the control is shown again Update waits for a
    // new press.
    keyHeld_ = false;
}

void UI_RuvoShoot::Pause() {
    engine::Time& time = engine().time();
    time.SetTimeScale(0);
    UIPopup* popup = UIPopupManager::Instance().ShowPopup(PopupType::Pause, true);
    IPausePopup* pause = dynamic_cast<IPausePopup*>(popup);
    // The cast gives null both when no popup came and when it is of another kind. In the second
    // case the popup is on screen and has to be hidden before time runs on.
    if (!pause) {
        if (popup) UIPopupManager::Instance().HidePopup(PopupType::Pause, true);
        engine().log().Error("UI_RuvoShoot: the pause popup cannot open; the game goes on");
        time.SetTimeScale(1);
        return;
    }
    // The first action resumes the run, the second gives it up. Both set the time scale back to 1,
    // as nothing else here does so once the popup is open. The captured reference is to the
    // engine's own clock, so it outlives this call.
    pause->Set([&time] { time.SetTimeScale(1); },
               [&time] {
                   time.SetTimeScale(1);
                   BattleManager::Instance().PlayerDie(false);
               });
}

void UI_RuvoShoot::OnApplicationFocus(bool focus) {
    // Gaining focus changes nothing: a pause lasts until the popup ends it.
    if (focus || !BattleManager::IsInstanceExists()) return;
    if (BattleManager::Instance().IsPlayerEscape()) return;
    Pause();
}

void UI_RuvoShoot::OnPauseKey() {
    // As the pause button: not while a popup stands over the run (the continue offer, the
    // result, the pause itself) nor while the swimmer escapes.
    if (UIPopupManager::Instance().PopupCount() > 0) return;
    if (BattleManager::IsInstanceExists() && BattleManager::Instance().IsPlayerEscape()) return;
    Pause();
}

// An id below 0 means the listener was never added. The ids go back to -1 at the end, so a second
// call removes nothing.
void UI_RuvoShoot::Unbind() {
    if (engine::IsBelow(gameObject(), ClickBtn)) {
        if (pressedId_ >= 0) ClickBtn->onPressed.RemoveListener(pressedId_);
        if (releasedId_ >= 0) ClickBtn->onReleased.RemoveListener(releasedId_);
    }
    if (pauseId_ >= 0 && engine::IsBelow(gameObject(), PauseBtn))
        PauseBtn->onClick.RemoveListener(pauseId_);
    pressedId_ = releasedId_ = pauseId_ = -1;
}

void UI_RuvoShoot::OnDestroy() { Unbind(); }

void UI_RuvoShoot::OnCloned(const engine::CloneMap& map) {
    ClickBtn = map.Map(ClickBtn);
    PauseBtn = map.Map(PauseBtn);
}

}  // namespace zuli
