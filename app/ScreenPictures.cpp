#include "app/ScreenPictures.h"

#include "app/AppSession.h"
#include "app/SettingsPicture.h"
#include "game/frame/screens/ScreenManager.h"

namespace zuli::app {

namespace {

bool OpenLobby(AppSession&, std::string*) {
    ScreenManager::Instance().Set(ScreenState::Lobby);
    return true;
}

// One row a screen; a screen's own file may hold its opener.
constexpr ScreenPicture kPictures[] = {
    {"lobby", &OpenLobby},
    {"settings", &OpenSettingsPicture},
    {"languages", &OpenLanguagesPicture},
};

}  // namespace

std::span<const ScreenPicture> ScreenPictures() { return kPictures; }

const ScreenPicture* FindScreenPicture(std::string_view name) {
    for (const ScreenPicture& picture : kPictures)
        if (picture.name == name) return &picture;
    return nullptr;
}

std::string ScreenPictureNames() {
    std::string names;
    for (const ScreenPicture& picture : kPictures) {
        if (!names.empty()) names += ' ';
        names += picture.name;
    }
    return names;
}

}  // namespace zuli::app
