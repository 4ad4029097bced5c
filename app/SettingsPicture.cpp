#include "app/SettingsPicture.h"

#include "game/frame/popups/UIPopupManager.h"
#include "game/meta/settings/Popup_Settings.h"

namespace zuli::app {

bool OpenSettingsPicture(AppSession&, std::string* error) {
    auto* popup = UIPopupManager::Instance().ShowPopup<Popup_Settings>(PopupType::Setting, true, true);
    if (!popup) {
        if (error) *error = "the settings popup could not be made";
        return false;
    }
    popup->SetSetting();
    return true;
}

}  // namespace zuli::app
