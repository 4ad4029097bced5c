/*
 * Tells the component registry how to build the settings components from templates. Each entry
 * pairs a text key with a member pointer, so the keys form a contract with the template data and
 * must stay the same even if a member is renamed.
 */
#include "game/meta/settings/RegisterSettingsComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/PopupFields.h"
#include "game/meta/settings/Popup_Settings.h"
#include "game/meta/settings/SettingSlot.h"
#include "game/meta/settings/UIOtherGame.h"

namespace zuli {

void RegisterSettingsComponents(engine::ComponentRegistry& r) {
    // The entry is kept in a variable because ScaleFields has to add the fields of the popup base
    // to it before the popup's own follow.
    auto settings = r.Register<Popup_Settings>("Popup_Settings");
    ScaleFields(settings);
    // The sound flags, the open state and the slots are left out, as they are runtime state that
    // the popup works out for itself.
    settings.Object("SoundOn", &Popup_Settings::SoundOn)
        .Object("SoundOff", &Popup_Settings::SoundOff)
        .Object("EffectSoundOn", &Popup_Settings::EffectSoundOn)
        .Object("EffectSoundOff", &Popup_Settings::EffectSoundOff)
        .Object("ListPanel", &Popup_Settings::ListPanel)
        .Reference<engine::ScrollRect>("ScrollRect", &Popup_Settings::ScrollRect)
        .Reference<engine::RectTransform>("Content", &Popup_Settings::Content)
        .Reference<engine::Text>("LangText", &Popup_Settings::LangText)
        .Reference<engine::Text>("IDText", &Popup_Settings::IDText)
        .Reference<engine::Text>("VerText", &Popup_Settings::VerText)
        .Reference<engine::Button>("btnSound", &Popup_Settings::btnSound)
        .Reference<engine::Button>("btnEffectSound", &Popup_Settings::btnEffectSound)
        .Reference<engine::Button>("btnLanguage", &Popup_Settings::btnLanguage)
        .Reference<engine::Button>("btnListClose", &Popup_Settings::btnListClose)
        .Reference<engine::Button>("btnStipulation", &Popup_Settings::btnStipulation)
        .Reference<engine::Button>("btnProtect", &Popup_Settings::btnProtect)
        .Reference<engine::Button>("btnQuit", &Popup_Settings::btnQuit)
        .Reference<engine::Button>("btnSignOut", &Popup_Settings::btnSignOut);
    // The index and the callback have no key here; InitData supplies them for each slot.
    r.Register<SettingSlot>("SettingSlot")
        .Object("On", &SettingSlot::On)
        .Object("Off", &SettingSlot::Off)
        .Reference<engine::Text>("LangText", &SettingSlot::LangText)
        .Reference<engine::Button>("btnSlot", &SettingSlot::btnSlot);
    // Icons has no key because Awake collects it from the children of IconRoot.
    r.Register<UIOtherGame>("UIOtherGame")
        .Object("IconRoot", &UIOtherGame::IconRoot)
        .Object("Body", &UIOtherGame::Body)
        .Reference<engine::Button>("btnOpen", &UIOtherGame::btnOpen);
}

}  // namespace zuli
