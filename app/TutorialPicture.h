#pragma once

#include <string>

namespace zuli::app {

class AppSession;

// `--screen tutorial`: the tutorial screen at its first talk, the text shown whole.
bool OpenTutorialPicture(AppSession& session, std::string* error);

}  // namespace zuli::app
