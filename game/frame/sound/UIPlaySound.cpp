/*
 * Turns a component's chosen enum value into a sound key and has the sound manager play it with
 * the component's delay. The button variant ties that to clicks: Awake registers a listener and
 * OnDestroy removes it.
 */
#include "game/frame/sound/UIPlaySound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/widgets/ClickListener.h"
#include "game/frame/sound/SoundManager.h"

namespace zuli {

std::string_view UIPlaySound::SoundName(Sound sound) {
    switch (sound) {
        case Sound::UI_Button_Default: return "UI_Button_Default";
        case Sound::UI_Button_Confirm: return "UI_Button_Confirm";
        case Sound::UI_Button_Close: return "UI_Button_Close";
        case Sound::Eff_Sound_Shop: return "Eff_Sound_Shop";
        case Sound::Eff_Sound_Treasure_Get: return "Eff_Sound_Treasure_Get";
        case Sound::Eff_Sound_Rescue_Reward: return "Eff_Sound_Rescue_Reward";
    }
    // A number that matches no enumerator falls through the switch and gives an empty key.
    return {};
}

void UIPlaySound::PlaySound() { SoundManager::Instance().Play(SoundName(_sound), _delay); }

void UIButtonPlaySound::Awake() {
    button_ = gameObject().GetComponent<engine::Button>();
    // Without a button on the object, listener_ stays -1 and no click reaches PlaySound.
    if (button_) listener_ = button_->onClick.AddListener([this] { PlaySound(); });
}

void UIButtonPlaySound::OnDestroy() {
    // A button that stays must not call into this component once it is gone.
    StopListeningToClick(*this, button_, listener_);
    button_ = nullptr;
}

}  // namespace zuli
