#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace zuli {

// Plays one of the interface's sounds through the sound manager.
class UIPlaySound : public engine::Component {
public:
    // A value's name is its sound key.
    enum class Sound : int32_t {
        UI_Button_Default = 0,
        UI_Button_Confirm = 1,
        UI_Button_Close = 2,
        Eff_Sound_Shop = 3,
        Eff_Sound_Treasure_Get = 4,
        Eff_Sound_Rescue_Reward = 5,
    };
    static std::string_view SoundName(Sound sound);

    Sound _sound = Sound::UI_Button_Default;
    float _delay = 0;

    void PlaySound();
    void PlaySound(bool flag) {
        if (flag) PlaySound();
    }
};

// Plays its sound whenever its button is clicked.
class UIButtonPlaySound : public UIPlaySound {
public:
    UIButtonPlaySound() = default;
    // A copy listens to its own button once it wakes, never to the original's.
    UIButtonPlaySound(const UIButtonPlaySound& other) : UIPlaySound(other) {}

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Button* button_ = nullptr;
    int listener_ = -1;
};

// Plays its sound whenever it becomes active.
class UIPlaySoundOnShow : public UIPlaySound {
public:
    void OnEnable() override { PlaySound(); }
};

}  // namespace zuli
