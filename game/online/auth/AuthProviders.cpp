/*
 * Runs sign-in through the authentication service or the platform account and turns the outcome
 * into the provider's events. Answers from either service pass through Later, which queues them
 * for the game thread and drops them if the service generation has changed by then. Failures known
 * at once are raised inside Signin itself, so a caller must have its handlers set before calling
 * it. The platform account and its active flag are shared state, and binding has to come before
 * activation.
 */
#include "game/online/auth/AuthProviders.h"

#include "game/frame/utilities/MainThreadQueue.h"
#include "game/online/auth/AuthLog.h"
#include "game/online/auth/AuthManager.h"
#include "services/auth/LocalPlatformAccount.h"

namespace zuli {

namespace {

struct Platform {
    services::LocalPlatformAccount* account = nullptr;
    bool active = false;
};

Platform& ThePlatform() {
    static Platform platform;
    return platform;
}

// A provider's answer from a service thread, on the game thread if the sign-in service it
// started under is still bound.
void Later(std::function<void()> job) {
    const uint64_t generation = AuthManager::ServiceGeneration();
    MainThreadQueue::AddJob([generation, job = std::move(job)] {
        // A job queued at generation 3 is dropped if the generation reads 4 when it runs; the
        // provider then raises no event for that answer.
        if (AuthManager::ServiceGeneration() == generation) job();
    });
}

}  // namespace

IAuthProvider::IAuthProvider() {
    Event_Success = [](AuthProviderType type) { AuthLog("provider signed in: ", AuthProviderName(type)); };
    Event_Faulted = [](AuthProviderType type) { AuthLog("provider failed: ", AuthProviderName(type)); };
}

void IAuthProvider::RaiseSuccess() {
    // The events are public and can be assigned an empty function, and calling an empty
    // std::function throws.
    if (Event_Success) Event_Success(Type());
}

void IAuthProvider::RaiseFaulted() {
    if (Event_Faulted) Event_Faulted(Type());
}

void AuthManager_Anonymously::Signin() {
    services::AuthService* service = AuthManager::Service();
    if (!service) {
        AuthLogError("SignInAnonymouslyAsync: no authentication service");
        RaiseFaulted();
        return;
    }
    // The callback keeps a plain this pointer, so the provider has to exist until the queued
    // answer has run.
    service->SignInAnonymously([this](services::AuthOutcome outcome, const std::string& error) {
        Later([this, outcome, error] {
            if (outcome == services::AuthOutcome::Succeeded) {
                RaiseSuccess();
                return;
            }
            // A cancel and an error differ only in the log line; both end in Event_Faulted.
            AuthLogError(outcome == services::AuthOutcome::Canceled ? "SignInAnonymouslyAsync was canceled."
                                                                    : "SignInAnonymouslyAsync encountered an error: ",
                         error);
            RaiseFaulted();
        });
    });
}

// With no account bound this leaves the flag false, so calling it before SetPlatform activates
// nothing.
void AuthManager_GooglePlayGames::InitGooglePlayGames() { ThePlatform().active = ThePlatform().account != nullptr; }

void AuthManager_GooglePlayGames::SetPlatform(services::LocalPlatformAccount* platform) {
    ThePlatform().account = platform;
    // Each binding starts inactive, even when the same account is bound again, so
    // InitGooglePlayGames has to follow every SetPlatform.
    ThePlatform().active = false;
}

bool AuthManager_GooglePlayGames::IsActive() { return ThePlatform().active; }

void AuthManager_GooglePlayGames::Signin() {
    services::LocalPlatformAccount* platform = ThePlatform().account;
    if (!platform || !ThePlatform().active) {
        AuthLogError("인증에 실패하였습니다.");
        RaiseFaulted();
        return;
    }
    platform->Authenticate([this](bool ok, const services::AuthCredential& credential, const std::string& error) {
        Later([this, ok, credential, error] {
            if (!ok) {
                AuthLogError("인증에 실패하였습니다.", error.empty() ? "" : " " + error);
                RaiseFaulted();
                return;
            }
            AuthLog("인증에 성공하였습니다.");
            // Event_Success is not raised on this path: the credential goes to the step set on the
            // provider, which carries the sign-in on from here.
            if (ProcessCredentialAsync) ProcessCredentialAsync(Type(), credential);
        });
    });
}

void AuthManager_GooglePlayGames::SignOut() {
    if (services::LocalPlatformAccount* platform = ThePlatform().account) platform->SignOut();
}

void AuthManager_AppleGameCenter::Signin() {
    AuthLogError("게임센터 인증에 실패했습니다.");
    RaiseFaulted();
}

}  // namespace zuli
