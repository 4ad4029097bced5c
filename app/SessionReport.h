#pragma once

#include <cstdint>
#include <string>

namespace zuli::app {

class AppSession;

// Where an application session stands, as one line of JSON, so two sessions can be compared:
// {"frames":600,"screen":"Lobby","switching":false,"popups":["Pause"],"timeScale":1,
//  "coins":1000,"best":0}
// (the screen shown, the popups open in type order, the game clock's scale, the user's balances).
std::string SessionReportJson(AppSession& session, int64_t frames);

}  // namespace zuli::app
