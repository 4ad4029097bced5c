#pragma once

#include "game/online/auth/IAuthProvider.h"

namespace zuli::services {
class LocalPlatformAccount;
}

namespace zuli {

// Anonymous sign-in at the authentication service; no credential step.
class AuthManager_Anonymously final : public IAuthProvider {
public:
    AuthProviderType Type() const override { return AuthProviderType::Anonymously; }
    void Signin() override;
    void SignOut() override {}
};

// The platform's player account. On a desktop that is the account of this machine
// (services::LocalPlatformAccount), whose credential the identity path "identity/account" takes.
class AuthManager_GooglePlayGames final : public IAuthProvider {
public:
    AuthProviderType Type() const override { return AuthProviderType::GooglePlayGames; }
    void Signin() override;
    void SignOut() override;

    // Makes the bound platform the active one; Signin fails until it is.
    static void InitGooglePlayGames();
    // The app binds the platform at start and unbinds it (null) at the end.
    static void SetPlatform(services::LocalPlatformAccount* platform);
    static bool IsActive();
};

// Registered like the others but never chosen on this platform: there is no Game Center, so
// its sign-in fails at once.
class AuthManager_AppleGameCenter final : public IAuthProvider {
public:
    AuthProviderType Type() const override { return AuthProviderType::AppleGameCenter; }
    void Signin() override;
    void SignOut() override {}
};

}  // namespace zuli
