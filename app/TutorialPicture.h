#pragma once

#include <string>

namespace zuli::app {

class AppSession;

// `--screen tutorial`: the tutorial screen at the first step of the slot it resumes at, a
// talk with its text shown whole or a task.
bool OpenTutorialPicture(AppSession& session, std::string* error);

}  // namespace zuli::app
