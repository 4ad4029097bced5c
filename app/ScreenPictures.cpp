/*
 * Maps screen names to functions that open those screens, so a caller can pick one by text. The
 * table holds the openers from this file and from the other picture files, all with the same
 * signature; lookup, listing and the name string read that one table, so a new row shows up in all
 * three.
 */
#include "app/ScreenPictures.h"

#include "app/AppSession.h"
#include "app/MetaPictures.h"
#include "app/ShopPictures.h"
#include "app/StartScreenPictures.h"
#include "app/TutorialPicture.h"
#include "app/CollectionPicture.h"
#include "app/LobbyTutorialPicture.h"
#include "app/SettingsPicture.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/lobby/LobbyScreen.h"

namespace zuli::app {

namespace {

// Needs neither parameter, but keeps them to fit the table's function type.
bool OpenLobby(AppSession&, std::string*) {
    ScreenManager::Instance().Set(ScreenState::Lobby);
    return true;
}

// The panel belongs to the lobby screen, so unlike OpenLobby this fails when no lobby exists yet.
bool OpenBoosterPanel(AppSession&, std::string* error) {
    LobbyScreen* lobby = LobbyScreen::Instance();
    if (!lobby) {
        *error = "no lobby to open the booster panel on";
        return false;
    }
    lobby->BoosterModeOn();
    return true;
}

// One row a screen; a screen's own file may hold its opener.
constexpr ScreenPicture kPictures[] = {
    {"lobby", &OpenLobby},
    {"attendance", &OpenAttendancePicture},
    {"ranking", &OpenRankingPicture},
    {"record", &OpenRecordPicture},
    {"shop", &OpenShopPicture},
    {"wheel", &OpenWheelPicture},
    {"logo", &OpenLogoPicture},
    {"age", &OpenAgePicture},
    {"title", &OpenTitlePicture},
    {"boosters", &OpenBoosterPanel},
    {"tutorial", &OpenTutorialPicture},
    {"collection", &OpenCollection},
    {"collection-friends", &OpenCollectionFriends},
    {"collection-treasures", &OpenCollectionTreasures},
    {"settings", &OpenSettingsPicture},
    {"languages", &OpenLanguagesPicture},
    {"lobby-tutorial", &OpenLobbyTutorialPicture},
    {"lobby-tutorial-shop", &OpenLobbyTutorialShopPicture},
    {"lobby-tutorial-collection", &OpenLobbyTutorialCollectionPicture},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole program.
std::span<const ScreenPicture> ScreenPictures() { return kPictures; }

// The match is exact and case-sensitive: "shop" finds a row, "Shop" gives null. The pointer refers
// into the static table and must not be freed.
const ScreenPicture* FindScreenPicture(std::string_view name) {
    for (const ScreenPicture& picture : kPictures)
        if (picture.name == name) return &picture;
    return nullptr;
}

std::string ScreenPictureNames() {
    std::string names;
    for (const ScreenPicture& picture : kPictures) {
        // The space goes in before each name but the first, so the text begins "lobby attendance
        // ranking" and has no space at either end.
        if (!names.empty()) names += ' ';
        names += picture.name;
    }
    return names;
}

}  // namespace zuli::app
