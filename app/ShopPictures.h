#pragma once

#include <string>

namespace zuli::app {

class AppSession;

// The shop over the lobby on its costume tab, after buying one costume so the page shows
// owned and unowned ones side by side.
bool OpenShopPicture(AppSession& session, std::string* error);
// The shop's money tab with the prize wheel shown over it.
bool OpenWheelPicture(AppSession& session, std::string* error);

}  // namespace zuli::app
