/*
 * Runs sign-in between the providers, the authentication service and the game's listeners. A
 * provider's credential goes to the service, whose answer becomes a success or fault event;
 * separately, each state change stores the current user, fetches a token and announces it. Service
 * answers are queued for the game thread with the generation they were asked under, and are
 * dropped if the binding has moved on. The user and token sit behind one mutex, since tokens are
 * written on the service's thread.
 */
#include "game/online/auth/AuthManager.h"

#include <utility>

#include "game/frame/utilities/MainThreadQueue.h"
#include "game/online/auth/AuthLog.h"
#include "game/online/auth/AuthProviders.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/web/WebRequest.h"

namespace zuli {

namespace {

// The generation rises on each SetService and each Initialize, so it also separates two starts on
// the same service.
struct Binding {
    services::AuthService* service = nullptr;
    uint64_t generation = 0;
};

Binding& TheBinding() {
    static Binding binding;
    return binding;
}

// Runs on the game thread if the binding it came from is still the current one.
void OnGameThread(uint64_t generation, std::function<void()> job) {
    MainThreadQueue::AddJob([generation, job = std::move(job)] {
        // Compared when the job runs, not when it is queued: a job queued under generation 3 does
        // nothing if Initialize has made it 4 by then.
        if (TheBinding().generation == generation) job();
    });
}

}  // namespace

AuthManager::AuthManager() {
    Event_AuthSuccess.AddListener([](AuthProviderType type) { AuthLog("인증 성공: ", AuthProviderName(type)); });
    Event_AuthFaulted.AddListener([](AuthProviderType type) { AuthLog("인증 실패: ", AuthProviderName(type)); });
}

AuthManager::~AuthManager() = default;

void AuthManager::SetService(services::AuthService* service) {
    Binding& b = TheBinding();
    b.service = service;
    ++b.generation;
}

services::AuthService* AuthManager::Service() { return TheBinding().service; }
uint64_t AuthManager::ServiceGeneration() { return TheBinding().generation; }

void AuthManager::Initialize() {
    services::AuthService* service = Service();
    if (!service) {
        AuthLogError("AuthManager: no authentication service is bound");
        return;
    }
    // Answers to the providers and listeners of an earlier start are dropped.
    const uint64_t generation = ++TheBinding().generation;
    // Both notifications come on the service's thread. A new token alone does nothing: the
    // token is taken at every state change.
    service->SetListeners([generation] { OnGameThread(generation, [] { Instance().StateChanged(); }); },
                          [] {});
    // Cleared so that isStateKnown reports on this start, not on an answer from an earlier one.
    stateKnown_ = false;
    dicAuthProvider.clear();
    // The request layer's re-login after a 401 takes the current token, refreshed first: a
    // session key outlives the hour an ID token lasts.
    WebRequest::Instance().SetIdTokenSource([] { return Instance().IDToken(); });
    WebApiManager::Instance();  // its own re-login is replaced, not the other way round
    // Replaces the re-login with one that fetches a token first. An empty token means none could
    // be had, and no login is sent.
    WebRequest::Instance().SetReLogin([](const std::string&) {
        Instance().FreshIDToken([](const std::string& token) {
            if (!token.empty()) WebApiManager::Instance().LoginAuth(TavorneWebApi::Login_Request{token}, {}, {});
        });
    });
    AddAuthProvider(std::make_unique<AuthManager_Anonymously>());
    AddAuthProvider(std::make_unique<AuthManager_AppleGameCenter>());
    AddAuthProvider(std::make_unique<AuthManager_GooglePlayGames>());
}

void AuthManager::AddAuthProvider(std::unique_ptr<IAuthProvider> provider) {
    const AuthProviderType type = provider->Type();
    // The first provider of a type stays; a later one is logged and destroyed on return.
    if (dicAuthProvider.count(type)) {
        AuthLogError("AuthManager: a second provider of type ", AuthProviderName(type));
        return;
    }
    provider->Event_Success = [](AuthProviderType t) { Instance().Event_AuthSuccess.Invoke(t); };
    provider->Event_Faulted = [](AuthProviderType t) { Instance().Event_AuthFaulted.Invoke(t); };
    dicAuthProvider.emplace(type, std::move(provider));
}

void AuthManager::Signin(AuthProviderType type) {
    auto it = dicAuthProvider.find(type);
    if (it == dicAuthProvider.end()) {
        AuthLogError("인증 공급자를 찾을수 없습니다:", AuthProviderName(type));
        return;
    }
    // Set before Signin, so a credential the provider hands over at once still reaches the
    // service.
    it->second->ProcessCredentialAsync = [this](AuthProviderType t, const services::AuthCredential& credential) {
        SignInWithCredential(t, credential);
    };
    it->second->Signin();
}

void AuthManager::SignInWithCredential(AuthProviderType type, const services::AuthCredential& credential) {
    AuthLog("SignInWithCredential ", AuthProviderName(type));
    services::AuthService* service = Service();
    if (!service) {
        Event_AuthFaulted.Invoke(type);
        return;
    }
    const uint64_t generation = ServiceGeneration();
    service->SignInWithCredential(credential, [generation, type](services::AuthOutcome outcome, const std::string& error) {
        // The outcome and error text are captured by value, because the job runs after the
        // service's callback has returned.
        OnGameThread(generation, [type, outcome, error] {
            if (outcome == services::AuthOutcome::Canceled) {
                AuthLogError("SignInWithCredentialAsync was canceled.");
                Instance().Event_AuthFaulted.Invoke(type);
            } else if (outcome == services::AuthOutcome::Failed) {
                AuthLogError("SignInWithCredentialAsync encountered an error: ", error);
                Instance().Event_AuthFaulted.Invoke(type);
            } else {
                Instance().Event_AuthSuccess.Invoke(type);
            }
        });
    });
}

// Providers are signed out even when no service is bound. Only the token is cleared here; the
// stored user changes in StateChanged.
void AuthManager::SignOut() {
    if (services::AuthService* service = Service()) service->SignOut();
    for (auto& [type, provider] : dicAuthProvider) provider->SignOut();
    std::lock_guard lock(mutex_);
    idToken_.clear();
}

void AuthManager::FreshIDToken(std::function<void(const std::string& token)> done) {
    services::AuthService* service = Service();
    // Without a service the stored token is handed over at once, within this call.
    if (!service) {
        if (done) done(IDToken());
        return;
    }
    const uint64_t generation = ServiceGeneration();
    service->GetIdToken(false, [this, generation, done = std::move(done)](services::AuthOutcome outcome,
                                                                         const std::string& token, const std::string& error) {
        if (outcome == services::AuthOutcome::Succeeded) {
            std::lock_guard lock(mutex_);
            idToken_ = token;
        } else {
            AuthLogError("TokenAsync encountered an error: ", error);
        }
        // A failed or cancelled refresh delivers an empty string, not the older token still
        // stored. If the binding changes before the job runs, done is never called.
        const std::string delivered = outcome == services::AuthOutcome::Succeeded ? token : std::string();
        OnGameThread(generation, [done, delivered] {
            if (done) done(delivered);
        });
    });
}

std::string AuthManager::IDToken() const {
    std::lock_guard lock(mutex_);
    return idToken_;
}

std::optional<services::AuthUser> AuthManager::User() const {
    std::lock_guard lock(mutex_);
    return user_;
}

void AuthManager::StateChanged() {
    services::AuthService* service = Service();
    {
        // The lock ends with this block: GetIDTokenAsync calls User(), which takes the same
        // non-recursive mutex and would otherwise deadlock.
        std::lock_guard lock(mutex_);
        user_ = service ? service->CurrentUser() : std::nullopt;
    }
    GetIDTokenAsync();
}

// Ends in one of three ways: no user or service raises the event with an empty token at once; a
// cancelled or failed fetch marks the state known without an event; a success stores the token and
// has DeliverToken raise the event.
void AuthManager::GetIDTokenAsync() {
    services::AuthService* service = Service();
    if (!service || !User()) {
        stateKnown_ = true;
        Event_IdTokenChanged.Invoke(std::string());
        return;
    }
    const uint64_t generation = ServiceGeneration();
    service->GetIdToken(false, [this, generation](services::AuthOutcome outcome, const std::string& token,
                                                  const std::string& error) {
        if (outcome == services::AuthOutcome::Canceled) {
            AuthLogError("TokenAsync was canceled.");
            // Set here on the service's thread, which is why the flag is atomic.
            stateKnown_ = true;
            return;
        }
        if (outcome == services::AuthOutcome::Failed) {
            AuthLogError("TokenAsync encountered an error: ", error);
            stateKnown_ = true;
            return;
        }
        {
            std::lock_guard lock(mutex_);
            idToken_ = token;
        }
        // One frame on the game thread before the listeners hear of it.
        OnGameThread(generation, [this, generation] { OnGameThread(generation, [this] { DeliverToken(); }); });
    });
}

void AuthManager::DeliverToken() {
    // Set before the event, so a listener asking isStateKnown gets true. The token is read at this
    // point, so listeners receive the latest one stored, even if a refresh replaced it meanwhile.
    stateKnown_ = true;
    Event_IdTokenChanged.Invoke(IDToken());
}

}  // namespace zuli
