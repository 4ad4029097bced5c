/*
 * Ties the state of one button to whether this cover is active: enabling the cover switches the
 * button off, disabling it switches the button on. A tap on the cover opens the age popup, whose
 * answer comes back to Unlocked. A yes there presses the button, hides the cover and starts the
 * delayed call that shows it again, which leads back to OnEnable.
 */
#include "game/meta/start/UIChildLock.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/meta/start/UIPopup_AgeVerification.h"

namespace zuli {

UIChildLock::UIChildLock(const UIChildLock& other)
    : engine::Component(other), Timer(other.Timer), OnClickButton(other.OnClickButton) {}

void UIChildLock::OnCloned(const engine::CloneMap& map) {
    if (OnClickButton) OnClickButton = map.Map(OnClickButton);
}

void UIChildLock::Awake() {
    if (auto* cover = gameObject().GetComponent<engine::Button>()) cover->onClick.AddListener([this] { OnClick(); });
}

void UIChildLock::OnEnable() {
    if (OnClickButton) OnClickButton->SetInteractable(false);
}

void UIChildLock::OnDisable() {
    if (OnClickButton) OnClickButton->SetInteractable(true);
}

void UIChildLock::OnClick() {
    auto* popup = UIPopupManager::Instance().ShowPopup<UIPopup_AgeVerification>(PopupType::AgeVerification, true, false);
    if (!popup) return;
    // Both callbacks are set for each showing, so one put there by another user of the popup does
    // not answer as well.
    popup->CallbackAge = nullptr;
    popup->CallbackAgeOver13 = [this](bool over13) { Unlocked(over13); };
}

void UIChildLock::Unlocked(bool over13) {
    if (!over13) return;
    if (OnClickButton) {
        // The cover is still active here, so the button has to be switched on by hand before it is
        // pressed.
        OnClickButton->SetInteractable(true);
        OnClickButton->onClick.Invoke();
    }
    gameObject().SetActive(false);
    // A wait left from an earlier unlock would bring the cover back too soon.
    relock_.Kill();
    // The cover is inactive meanwhile, so the wait runs on the tweens, not on its routines.
    relock_ = engine().tweens().DelayedCall(Timer, [this] { OnActive(); }).SetLink(gameObject());
}

void UIChildLock::OnActive() { gameObject().SetActive(true); }

}  // namespace zuli
