#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/ui/UiEvent.h"
#include "game/frame/utilities/Singleton.h"
#include "game/online/auth/IAuthProvider.h"
#include "services/auth/AuthService.h"

namespace zuli {

// The sign-in of the game: the authentication service's current user and its ID token, the
// providers, and the events of success, failure and every new ID token. The service answers on
// its own thread; the token is stored there and reaches the game thread a frame later. Every
// event is raised on the game thread.
class AuthManager : public Singleton<AuthManager> {
public:
    AuthManager();
    ~AuthManager();

    engine::UiEvent<AuthProviderType> Event_AuthSuccess;
    engine::UiEvent<AuthProviderType> Event_AuthFaulted;
    engine::UiEvent<const std::string&> Event_IdTokenChanged;

    // The app binds its service at start and unbinds it (null) at the end; answers of an
    // earlier binding are dropped.
    static void SetService(services::AuthService* service);
    static services::AuthService* Service();
    static uint64_t ServiceGeneration();

    // Listens to the service's notifications and registers the three providers (anonymous,
    // Game Center, the platform account).
    void Initialize();
    void AddAuthProvider(std::unique_ptr<IAuthProvider> provider);
    void Signin(AuthProviderType type);
    void SignInWithCredential(AuthProviderType type, const services::AuthCredential& credential);
    void SignOut();

    // The current user's token, refreshed first when it is near its end; done(token) on the
    // game thread, empty when none could be had.
    void FreshIDToken(std::function<void(const std::string& token)> done);

    // Safe from any thread: the service's thread writes them.
    std::string IDToken() const;
    std::optional<services::AuthUser> User() const;
    bool HasProvider(AuthProviderType type) const { return dicAuthProvider.count(type) > 0; }

    static bool IsAge13Lock() { return false; }
    // The first state change since Initialize has been answered: the remembered user's token
    // (or that there is none) is known, or fetching it failed.
    bool isStateKnown() const { return stateKnown_.load(); }

private:
    void StateChanged();
    void GetIDTokenAsync();
    void DeliverToken();

    std::atomic<bool> stateKnown_{false};
    mutable std::mutex mutex_;
    std::optional<services::AuthUser> user_;
    std::string idToken_;
    std::map<AuthProviderType, std::unique_ptr<IAuthProvider>> dicAuthProvider;
};

}  // namespace zuli
