#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zuli::services {

struct AuthUser {
    std::string uid;
    std::string provider;  // "anonymous" or "account"
};

// A provider's proof of identity, handed to SignInWithCredential.
struct AuthCredential {
    std::string provider;  // "account"
    std::string account;
    std::string secret;
};

enum class AuthOutcome { Succeeded, Canceled, Failed };

using AuthDone = std::function<void(AuthOutcome outcome, const std::string& error)>;
using TokenDone = std::function<void(AuthOutcome outcome, const std::string& token, const std::string& error)>;

// The authentication service as the game sees it: an outside SDK with a current user and its
// ID token. Every completion and notification comes on the service's own thread.
class AuthService {
public:
    virtual ~AuthService() = default;

    // stateChanged is raised once after it is set (with the remembered user, or none) and after
    // every sign-in or sign-out; idTokenChanged whenever a new ID token was obtained.
    virtual void SetListeners(std::function<void()> stateChanged, std::function<void()> idTokenChanged) = 0;
    virtual void SignInAnonymously(AuthDone done) = 0;
    virtual void SignInWithCredential(const AuthCredential& credential, AuthDone done) = 0;
    virtual void SignOut() = 0;
    virtual std::optional<AuthUser> CurrentUser() const = 0;
    // The current user's ID token, refreshed first when it is near its end or when forced.
    virtual void GetIdToken(bool forceRefresh, TokenDone done) = 0;
};

}  // namespace zuli::services
