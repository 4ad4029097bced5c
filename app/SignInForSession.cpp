/*
 * Signs the user in through AuthManager and hands on the uid with its token, or reads the
 * remembered uid from disk without signing in.
 */
#include "app/SignInForSession.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/online/OnlineServicesHost.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/auth/AuthProviders.h"
#include "game/online/auth/GameSignIn.h"
#include "services/auth/ServerAuthService.h"

namespace zuli::app {

void SignInForSession(std::function<void(const std::string& uid, const std::string& idToken)> done) {
    AuthManager& auth = AuthManager::Instance();
    auth.Initialize();
    AuthManager_GooglePlayGames::InitGooglePlayGames();
    engine::Engine* e = engine::Engine::Current();
    // Without a current engine the age choice counts as not over 13.
    const bool over13 = e && e->prefs().GetInt(PrefKeys::AgeOver13) != 0;
    GameSignIn(over13, [done = std::move(done)](const std::string& token) {
        AuthManager& a = AuthManager::Instance();
        // This drops every listener of the event, not just those of this sign-in, so code that
        // needs token changes must subscribe afterwards.
        a.Event_IdTokenChanged.RemoveAllListeners();
        const auto user = a.User();
        // A token without a user is treated like no token, so callers need to test only the uid.
        if (token.empty() || !user) return done("", "");
        done(user->uid, token);
    });
}

std::string RememberedUid(const std::filesystem::path& userData) {
    auto user = services::ServerAuthService::RememberedUser(OnlineServicesHost::IdentityFile(userData));
    return user ? user->uid : std::string();
}

}  // namespace zuli::app
