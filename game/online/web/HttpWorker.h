#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/online/web/WebSettings.h"

namespace zuli {

struct HttpCall {
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
};

struct HttpResult {
    bool isNetworkError = false;  // no answer came back (refused, time-out, cut short)
    bool isHttpError = false;     // an answer with a status that is not a success
    long status = 0;
    std::string body;
    std::string error;  // the transport's or the status's text; empty on success
};

// POSTs over one libcurl multi handle on one worker thread, so several calls are in flight
// at once and connections are reused. Completions run on the worker thread.
class HttpWorker {
public:
    using Done = std::function<void(HttpResult&&)>;

    explicit HttpWorker(WebSettings settings);
    // Stops the thread; calls still in flight are dropped without their completion.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Send(HttpCall call, Done done);
    const WebSettings& settings() const { return settings_; }

private:
    struct Pending {
        HttpCall call;
        Done done;
    };
    void Run();

    WebSettings settings_;
    std::mutex mutex_;
    std::vector<Pending> pending_;
    bool stop_ = false;
    void* multi_ = nullptr;  // CURLM*
    std::thread thread_;
};

}  // namespace zuli
