#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zuli::app {

// The sign-in of a session through AuthManager (its services bound by OnlineServicesHost): the
// remembered user, or a provider's sign-in by the age choice. `done(uid, idToken)` on the main
// thread; both empty when no token could be had.
void SignInForSession(std::function<void(const std::string& uid, const std::string& idToken)> done);

// The user remembered in the folder, or empty: a run played while the server was away is kept
// for this user.
std::string RememberedUid(const std::filesystem::path& userData);

}  // namespace zuli::app
