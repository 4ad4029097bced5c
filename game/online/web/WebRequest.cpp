/*
 * Sends API calls one by one to the worker or an injected transport and brings their answers back
 * to the main thread. RequestAsync drops quick repeats, adds the session key and queues the result
 * as a main-thread job, which Complete turns into then or exception. The request state has no
 * lock, so transport threads touch nothing but the queue. Shutdown replaces the life token, which
 * makes jobs of earlier calls do nothing.
 */
#include "game/online/web/WebRequest.h"

#include <chrono>
#include <limits>
#include <optional>

#include "engine/platform/JsonInput.h"
#include "engine/platform/Logger.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/frame/widgets/UIIndicators.h"
#include "game/online/web/HttpWorker.h"

namespace zuli {

namespace {

// Must equal the path LoginAuth sends, or a refused login would trigger another login.
constexpr const char* kLoginPath = "zuli/auth/login";
// No answer of our server nests deeper than a few levels; the server caps what it is sent at 64.
constexpr int kMaxAnswerDepth = 64;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

struct WebRequest::Call {
    std::string path;
    Then then;
    Exception exception;
};

// Minus infinity makes the first elapsed time infinite, so the first call is never taken for a
// duplicate.
WebRequest::WebRequest()
    : lastCallTime(-std::numeric_limits<double>::infinity()), life_(std::make_shared<int>(0)), clock_(SteadySeconds) {}

WebRequest::~WebRequest() { Shutdown(); }

void WebRequest::SetClock(std::function<double()> clock) {
    clock_ = clock ? std::move(clock) : std::function<double()>(SteadySeconds);
    // Times from two clocks cannot be compared, so the duplicate check starts afresh.
    lastCallAPI.clear();
    lastCallTime = -std::numeric_limits<double>::infinity();
}

void WebRequest::Configure(const WebSettings& settings) {
    Shutdown();
    transport_ = {};
    requestURL_ = settings.requestURL;
    worker_ = std::make_unique<HttpWorker>(settings);
}

void WebRequest::Shutdown() {
    // Joins the worker first, so no more of its completions can arrive while the state below is
    // reset.
    worker_.reset();
    // Answers already queued for the main thread see a new life and are dropped.
    life_ = std::make_shared<int>(0);
    inFlight_ = 0;
}

void WebRequest::SetNetworkError(bool value) {
    hasNetworkError = value;
    MainThreadQueue::AddJob([] { ChangeNetworStatus.Invoke(); });
}

void WebRequest::Busy(bool show) {
    if (busyHook_) busyHook_(show);
    else if (UILoadingDot::Show) UILoadingDot::Show(show);
}

void WebRequest::RequestAsync(const std::string& path, const std::string& jsonData, Then then, Exception exception,
                              float gapTime, const std::string& idempotencyKey) {
    const double now = clock_();
    const double elapsed = now - lastCallTime;
    // Only the latest path is remembered, so A, B, A all go out. A dropped call does not restart
    // the gap: with a gap of 1.0, repeats at 0.4 and 0.8 seconds are dropped and one at 1.1 is
    // sent.
    if (elapsed < gapTime && lastCallAPI == path) {
        if (log_) {
            log_->Error("중복된 ", elapsed, " ", gapTime, " ", lastCallAPI);
            log_->Error("중복된 API요청을 무시합니다. ", path);
        }
        if (then) then(Json(""));
        return;
    }
    lastCallTime = now;
    lastCallAPI = path;

    HttpCall http;
    http.url = requestURL_ + path;
    http.body = jsonData;
    http.headers = {{"Content-Type", "application/json"}, {"authorization", sessionKey}};
    if (!idempotencyKey.empty()) http.headers.emplace_back("Idempotency-Key", idempotencyKey);

    Busy(true);
    ++inFlight_;
    auto call = std::make_shared<Call>(Call{path, std::move(then), std::move(exception)});
    std::weak_ptr<int> life = life_;
    // May run on the worker thread, so it only queues. The life check comes before any use of
    // this, which may be gone by then.
    auto deliver = [this, call, life](HttpResult&& result) {
        MainThreadQueue::AddJob([this, call, life, result = std::move(result)]() mutable {
            if (life.expired()) return;
            Complete(*call, result);
        });
    };
    if (transport_) {
        transport_(std::move(http), std::move(deliver));
        return;
    }
    if (!worker_) {
        HttpResult none;
        none.isNetworkError = true;
        none.error = "no game server address is set";
        // Goes through the queue like a real answer, so the exception still comes later and
        // inFlight_ is balanced.
        deliver(std::move(none));
        return;
    }
    worker_->Send(std::move(http), std::move(deliver));
}

void WebRequest::Complete(Call& call, HttpResult& result) {
    --inFlight_;
    if (!result.isNetworkError && !result.isHttpError) {
        // Cleared before the callback, so a request started from it can show the indicator again.
        Busy(false);
        SetNetworkError(false);
        // Any server may be named with --server: its answer's nesting is capped before anything
        // walks it, as the server caps the bodies it is sent.
        std::string problem;
        std::optional<Json> answer = engine::ParseOutsideJson<Json>(result.body, kMaxAnswerDepth, problem);
        if (!answer) {
            if (log_) log_->Error("the answer of ", call.path, " is ", problem, " (", result.body.size(), " bytes)");
            return;
        }
        if (call.then) call.then(*answer);
        return;
    }
    if (log_) {
        log_->Error("isNetworkError : ", result.isNetworkError);
        log_->Error("isHttpError : ", result.isHttpError);
    }
    Busy(false);
    SetNetworkError(true);
    // A refused login does not start another one: that would repeat as long as the token is bad.
    if (result.status == 401 && call.path != kLoginPath) {
        if (log_) log_->Warning("세션키가 만료되어 초기화 되어 다시 요청합니다.");
        // Runs before the exception callback. The login becomes the last call, so a retry from
        // that callback is not dropped as a duplicate.
        if (reLogin_) reLogin_(idTokenSource_ ? idTokenSource_() : std::string());
    }
    if (log_) log_->Error(call.path, ": ", result.error);
    if (call.exception) call.exception(result.body);
}

}  // namespace zuli
