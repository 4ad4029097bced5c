#pragma once

#include <functional>
#include <string>

namespace zuli {

// The sign-in of the login order, after AuthManager::Initialize: the remembered user's token
// once the service has told it, else a provider's sign-in (the platform account for a user who
// said they are over 13, else anonymous). done(token) runs once on the game thread; the token
// is empty when signing in failed, or when a remembered user's token could not be had (a new
// sign-in would make another user and leave this one's save behind).
void GameSignIn(bool over13, std::function<void(const std::string& token)> done);

}  // namespace zuli
