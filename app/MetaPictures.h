#pragma once

#include <string>

namespace zuli::app {

class AppSession;

// The attendance calendar over the lobby, filled (and today's reward claimed) from the server.
bool OpenAttendancePicture(AppSession& session, std::string* error);
// The ranking's world tab, or its record tab, over the lobby; the week's ranking first filled
// with thirty players' results through the server's paths when it holds fewer (only when the
// server is this program's own).
bool OpenRankingPicture(AppSession& session, std::string* error);
bool OpenRecordPicture(AppSession& session, std::string* error);

}  // namespace zuli::app
