#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zuli::app {

// A stand-in for the sign-in service until AuthManager takes over: the server's anonymous
// identity, remembered in the user data folder (mode 0600) by its rotating refresh token, so
// the next start continues the same account. `done(uid, idToken)` on the main thread; both
// empty when the identity service could not be reached.
void SignInForSession(const std::filesystem::path& userData,
                      std::function<void(const std::string& uid, const std::string& idToken)> done);

// The ID token of the last sign-in (the request layer's re-login after a 401 sends it).
const std::string& SessionIdToken();
// The user remembered in the folder, or empty: a run played while the server was away is kept
// for this user.
std::string RememberedUid(const std::filesystem::path& userData);

}  // namespace zuli::app
