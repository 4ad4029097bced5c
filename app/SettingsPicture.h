#pragma once

#include <string>

namespace zuli::app {

class AppSession;

// `--screen settings`: the settings popup over the lobby, filled as the lobby's Option button
// fills it.
bool OpenSettingsPicture(AppSession& session, std::string* error);
// `--screen languages`: the same with its language list open.
bool OpenLanguagesPicture(AppSession& session, std::string* error);

}  // namespace zuli::app
