#pragma once

// The request layer: every call to the game server goes through WebRequest::Instance().
//
//   Configure(settings)       base address ("https://host/" or "http://127.0.0.1:PORT/"),
//                             connect and total time-outs, an extra CA file; starts the worker.
//   RequestAsync(path, jsonData, then, exception, gapTime, idempotencyKey)
//                             POSTs jsonData to requestURL + path on the worker thread, with
//                             "Content-Type" and "authorization" (the bare session key), and
//                             "Idempotency-Key" when one is given. On the main thread (through
//                             MainThreadQueue): `then(answer)` when the call succeeded and its
//                             body is JSON; `exception(body)` when it failed after it was sent
//                             (transport error, time-out, HTTP error status). A non-JSON success
//                             calls neither. A call to the same path as the last one sent, within
//                             gapTime seconds, is dropped: `then` runs at once with an empty
//                             string value, which no record can be read from.
//   IsNetworkError / SetNetworkError, ChangeNetworStatus (raised on the main thread after
//                             every write of the flag), SetSessionKey / HasSessionKey.
//   Hooks: SetBusyHook(show)  the busy indicator (UILoadingDot::Show by default);
//          SetIdTokenSource   the sign-in's current ID token, for the re-login after a 401;
//          SetReLogin         starts a login with that token (WebApiManager installs it).
// Main thread only, except where noted. Bodies are never logged.

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/UiEvent.h"
#include "game/frame/utilities/Singleton.h"
#include "game/online/web/WebSettings.h"
#include "game/wire/WireRecord.h"

namespace engine {
class Logger;
}

namespace zuli {

class HttpWorker;
struct HttpCall;
struct HttpResult;

class WebRequest : public Singleton<WebRequest> {
public:
    using Json = wire::Json;
    using Then = std::function<void(const Json& answer)>;
    using Exception = std::function<void(const std::string& body)>;

    WebRequest();
    ~WebRequest();

    // Replaces the settings; calls in flight under the old ones are dropped unanswered.
    void Configure(const WebSettings& settings);
    // Drops the worker and every call in flight; requests then fail until Configure.
    void Shutdown();
    const std::string& requestURL() const { return requestURL_; }

    void RequestAsync(const std::string& path, const std::string& jsonData, Then then,
                      Exception exception = {}, float gapTime = 1.0f, const std::string& idempotencyKey = {});

    void SetSessionKey(const std::string& key) { sessionKey = key; }
    bool HasSessionKey() const { return !sessionKey.empty(); }

    bool IsNetworkError() const { return hasNetworkError; }
    // Stores the flag and posts one ChangeNetworStatus, also when the value did not change.
    void SetNetworkError(bool value);
    static inline engine::UiEvent<> ChangeNetworStatus;

    void SetBusyHook(std::function<void(bool)> hook) { busyHook_ = std::move(hook); }
    void SetIdTokenSource(std::function<std::string()> source) { idTokenSource_ = std::move(source); }
    void SetReLogin(std::function<void(const std::string& idToken)> reLogin) { reLogin_ = std::move(reLogin); }
    void SetLogger(engine::Logger* logger) { log_ = logger; }
    // The clock of the duplicate-call guard, in seconds: a steady clock unless one is given (the
    // session gives its engine's unscaled time, so fixed-step sessions guard by the frames they
    // step, not by how fast they run; tests step it). Empty goes back to the steady clock. A new
    // clock forgets the last call, whose time was on the old one.
    void SetClock(std::function<double()> clock);

    // Where calls go instead of the HTTP worker, until Configure: `done` hands the answer back
    // from any thread, as the worker does. The fuzz target answers calls this way, with no network.
    using Transport = std::function<void(HttpCall&& call, std::function<void(HttpResult&&)> done)>;
    void SetTransport(Transport transport) { transport_ = std::move(transport); }

    // Calls sent and not yet answered on the main thread.
    int InFlight() const { return inFlight_; }

    std::string sessionKey;
    bool hasNetworkError = false;
    std::string lastCallAPI;
    double lastCallTime;

private:
    struct Call;
    void Complete(Call& call, HttpResult& result);
    void Busy(bool show);

    std::string requestURL_;
    std::unique_ptr<HttpWorker> worker_;
    Transport transport_;
    std::shared_ptr<int> life_;  // answers of a dropped worker find it gone
    std::function<void(bool)> busyHook_;
    std::function<std::string()> idTokenSource_;
    std::function<void(const std::string&)> reLogin_;
    std::function<double()> clock_;
    engine::Logger* log_ = nullptr;
    int inFlight_ = 0;
};

}  // namespace zuli
