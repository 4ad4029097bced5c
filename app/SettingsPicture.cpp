/*
 * Both pictures go through ShowSettings, which shows the popup and then fills it; the languages
 * picture adds a click on the filled popup.
 */
#include "app/SettingsPicture.h"

#include "game/frame/popups/UIPopupManager.h"
#include "game/meta/settings/Popup_Settings.h"

namespace zuli::app {

namespace {

Popup_Settings* ShowSettings(std::string* error) {
    auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Settings>(PopupType::Setting, true, true);
    if (!popup) {
        if (error) *error = "the settings popup could not be made";
        return nullptr;
    }
    popup->SetSetting();
    return popup;
}

}  // namespace

bool OpenSettingsPicture(AppSession&, std::string* error) { return ShowSettings(error) != nullptr; }

// The click comes after SetSetting has run, and is skipped when no popup was made; error is then
// already set.
bool OpenLanguagesPicture(AppSession&, std::string* error) {
    Popup_Settings* popup = ShowSettings(error);
    if (popup) popup->ClickScrollView();
    return popup != nullptr;
}

}  // namespace zuli::app
