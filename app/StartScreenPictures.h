#pragma once

#include <string>

namespace zuli::app {

class AppSession;

// Openers of the first screens for --screen pictures, in a session standing in the lobby.
// The logo is held where the game's logo is fully shown.
bool OpenLogoPicture(AppSession& session, std::string* error);
// The age screen as the preferences have it: the year-of-birth panel on a fresh user data folder.
bool OpenAgePicture(AppSession& session, std::string* error);
bool OpenTitlePicture(AppSession& session, std::string* error);

}  // namespace zuli::app
