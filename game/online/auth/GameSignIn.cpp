/*
 * Obtains an ID token and hands it to a single callback. Decide first polls, one queued job at a
 * time, until the authentication state is known, then either ends at once or listens for a token
 * or a fault and starts a provider. The shared Wait is held by the queued jobs and both listeners,
 * so it lives as long as one of them may still report. Every outcome goes through Wait::End, which
 * lets only the first one through.
 */
#include "game/online/auth/GameSignIn.h"

#include <memory>
#include <utility>

#include "game/frame/utilities/MainThreadQueue.h"
#include "game/online/auth/AuthLog.h"
#include "game/online/auth/AuthManager.h"

namespace zuli {

namespace {

struct Wait {
    std::function<void(const std::string&)> done;
    int tokenListener = 0;
    int faultListener = 0;
    bool ended = false;

    void End(const std::string& token) {
        if (ended) return;
        // Set before the listeners are removed and done is called, so a report that arrives during
        // either finds the wait already ended.
        ended = true;
        AuthManager& auth = AuthManager::Instance();
        auth.Event_IdTokenChanged.RemoveListener(tokenListener);
        auth.Event_AuthFaulted.RemoveListener(faultListener);
        if (done) done(token);
    }
};

void Decide(bool over13, std::shared_ptr<Wait> wait) {
    AuthManager& auth = AuthManager::Instance();
    // Tested again on each pass, so unbinding the service while the state is still awaited ends
    // the wait too.
    if (!AuthManager::Service()) return wait->End("");  // no sign-in service: offline
    if (!auth.isStateKnown()) {
        // The start's own state change is still on its way: look again next frame.
        MainThreadQueue::AddJob([over13, wait] { Decide(over13, wait); });
        return;
    }
    if (const std::string token = auth.IDToken(); !token.empty()) return wait->End(token);
    if (auth.User()) {
        AuthLogError("인증에 실패했습니다.");
        return wait->End("");
    }
    wait->tokenListener = auth.Event_IdTokenChanged.AddListener([wait](const std::string& token) {
        // An empty token is no answer: the wait goes on until a filled one or a fault arrives.
        if (!token.empty()) wait->End(token);
    });
    wait->faultListener = auth.Event_AuthFaulted.AddListener([wait](AuthProviderType) {
        AuthLogError("인증에 실패했습니다.");
        wait->End("");
    });
    // Started only after both listeners are in place, because a provider can fail before its
    // Signin returns.
    auth.Signin(over13 ? AuthProviderType::GooglePlayGames : AuthProviderType::Anonymously);
}

}  // namespace

void GameSignIn(bool over13, std::function<void(const std::string& token)> done) {
    auto wait = std::make_shared<Wait>();
    wait->done = std::move(done);
    Decide(over13, wait);
}

}  // namespace zuli
