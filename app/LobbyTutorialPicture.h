#pragma once

#include <string>

namespace zuli::app {

class AppSession;

// The lobby's tutorial steps for pictures, played from their start as after the tutorial
// screen ("Tutorial" = 6, kept in the user data as a player's progress is) by tapping what each
// step points at, up to: `lobby-tutorial` the first talk over the lobby,
// `lobby-tutorial-shop` the mask on the tutorial costume's buy button in the shop,
// `lobby-tutorial-collection` the mask on that costume in the collection.
bool OpenLobbyTutorialPicture(AppSession& session, std::string* error);
bool OpenLobbyTutorialShopPicture(AppSession& session, std::string* error);
bool OpenLobbyTutorialCollectionPicture(AppSession& session, std::string* error);

}  // namespace zuli::app
