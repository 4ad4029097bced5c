/*
 * Registers the three sound components under their template names, with one shared helper
 * describing the same two fields for each.
 */
#include "game/frame/sound/SoundManagerComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/frame/sound/UIPlaySound.h"

namespace zuli {

namespace {

using Sound = UIPlaySound::Sound;

// The strings are the spellings a template's _sound value is matched against, so renaming one
// affects templates that use it.
const std::initializer_list<std::pair<const char*, Sound>> kSounds = {
    {"UI_Button_Default", Sound::UI_Button_Default},   {"UI_Button_Confirm", Sound::UI_Button_Confirm},
    {"UI_Button_Close", Sound::UI_Button_Close},       {"Eff_Sound_Shop", Sound::Eff_Sound_Shop},
    {"Eff_Sound_Treasure_Get", Sound::Eff_Sound_Treasure_Get},
    {"Eff_Sound_Rescue_Reward", Sound::Eff_Sound_Rescue_Reward},
};

// The member pointers belong to UIPlaySound, so T must be that class or derive from it.
template <class T>
void Register(engine::ComponentRegistry& registry, const char* name) {
    registry.Register<T>(name)
        .Enum("_sound", kSounds, &UIPlaySound::_sound)
        .Names(engine::ContentName::SoundName)
        .Field("_delay", &UIPlaySound::_delay);
}

}  // namespace

void RegisterSoundManagerComponents(engine::ComponentRegistry& registry) {
    Register<UIPlaySound>(registry, "UIPlaySound");
    Register<UIButtonPlaySound>(registry, "UIButtonPlaySound");
    Register<UIPlaySoundOnShow>(registry, "UIPlaySoundOnShow");
}

}  // namespace zuli
