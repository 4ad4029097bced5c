#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/auth/AuthService.h"
#include "services/net/HttpPost.h"
#include "services/worker/ServiceWorker.h"

namespace zuli::services {

struct ServerAuthSettings {
    std::string baseUrl;                  // the identity service, ending in "/"
    std::filesystem::path rememberFile;   // the signed-in user and its refresh token (mode 0600)
    HttpSettings http;
    std::function<int64_t()> now;         // seconds since 1970; the system clock when empty
    int64_t refreshMarginSeconds = 60;    // a token this close to its end is refreshed first
};

// The authentication service over our own identity paths ("identity/anonymous",
// "identity/account", "identity/refresh", "identity/signout"), on its own worker thread. The
// signed-in user is remembered across program runs by its refresh token in rememberFile.
class ServerAuthService final : public AuthService {
public:
    explicit ServerAuthService(ServerAuthSettings settings);
    ~ServerAuthService() override;  // Shutdown()
    ServerAuthService(const ServerAuthService&) = delete;
    ServerAuthService& operator=(const ServerAuthService&) = delete;

    void SetListeners(std::function<void()> stateChanged, std::function<void()> idTokenChanged) override;
    void SignInAnonymously(AuthDone done) override;
    void SignInWithCredential(const AuthCredential& credential, AuthDone done) override;
    void SignOut() override;
    std::optional<AuthUser> CurrentUser() const override;
    void GetIdToken(bool forceRefresh, TokenDone done) override;

    // The user remembered in the file, if any (read without starting a service).
    static std::optional<AuthUser> RememberedUser(const std::filesystem::path& rememberFile);

    void WaitIdle() { worker_.WaitIdle(); }
    // Finishes what is queued and joins the worker; no notification comes after it.
    void Shutdown() { worker_.Shutdown(); }

private:
    struct Answer {
        bool ok = false;
        bool refused = false;  // the service said no (401): the identity is not valid
        nlohmann::json body;
        std::string error;
    };

    Answer Call(const std::string& path, const std::string& body) const;
    // Takes an identity answer: the user, its tokens, the remembered file. False with error
    // when the answer lacks them.
    bool Take(const Answer& answer, const std::string& path, std::string* error);
    void Forget();
    void Remember();
    void RaiseStateChanged();
    void RaiseIdTokenChanged();
    int64_t Now() const;
    void SignInAt(const std::string& path, const std::string& body, AuthDone done);

    ServerAuthSettings settings_;
    mutable std::mutex mutex_;
    std::optional<AuthUser> user_;
    std::string idToken_;
    int64_t idTokenEnd_ = 0;
    std::string refreshToken_;
    std::function<void()> stateChanged_;
    std::function<void()> idTokenChanged_;
    ServiceWorker worker_;
};

// The "exp" claim of a JWT-form token, or nothing when it cannot be read.
std::optional<int64_t> TokenExpiry(const std::string& token);

}  // namespace zuli::services
