/*
 * Posts HTTP calls through a single libcurl multi handle driven by one background thread. Send
 * queues a call under the mutex and wakes the thread; Run takes the queue, has Prepare build an
 * easy handle per call, drives the transfers together and hands what Finish makes of them to the
 * callbacks on that thread. The mutex guards the queue and the stop flag only, so callbacks run
 * unlocked and may call Send again.
 */
#include "game/online/web/HttpWorker.h"

#include <curl/curl.h>

#include <memory>

namespace zuli {

namespace {

// Stays at one heap address from Prepare to completion, because libcurl keeps raw pointers to the
// body, the header list, errorText and the struct itself. Moving or freeing it during a transfer
// would leave them dangling.
struct Transfer {
    HttpCall call;
    HttpWorker::Done done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string answer;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

// Returning fewer bytes than were offered would make libcurl abort the transfer with a write
// error.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->answer.append(data, size * count);
    return size * count;
}

// Sets the transfer up; an error text when it cannot be sent at all.
std::string Prepare(Transfer& t, const WebSettings& s) {
    if (std::string reason = RefusedUrlReason(t.call.url); !reason.empty()) return reason;
    t.easy = curl_easy_init();
    if (!t.easy) return "the HTTP client could not start a request";
    for (const auto& [name, value] : t.call.headers) {
        // "Name;" sends a header with an empty value; "Name:" would drop it.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.call.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.call.body.data());
    // Without an explicit size libcurl would measure the body with strlen and stop at a zero byte.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.call.body.size()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, s.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, s.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.extraCaFile.empty()) {
        // The system's certificate folder stays in use beside the extra file.
        curl_easy_setopt(e, CURLOPT_CAINFO, s.extraCaFile.c_str());
        curl_easy_setopt(e, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    return {};
}

HttpResult Finish(Transfer& t, CURLcode code) {
    HttpResult r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(t.answer);
    // The transport code is judged before the status: an answer cut off after its 200 line is a
    // network error. A complete 404 is an HTTP error with the text "HTTP/1.1 404", and so is a
    // redirect, since following them is not enabled.
    if (code != CURLE_OK) {
        r.isNetworkError = true;
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status >= 300) {
        r.isHttpError = true;
        r.error = "HTTP/1.1 " + std::to_string(r.status);
    }
    return r;
}

}  // namespace

HttpWorker::HttpWorker(WebSettings settings) : settings_(std::move(settings)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, because Run reads multi_ right away.
    thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // Run's transfers free their easy handles as it returns, so the multi handle is released only
    // after the join.
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpWorker::Send(HttpCall call, Done done) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({std::move(call), std::move(done)});
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpWorker::Run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> active;
    std::vector<Pending> taken;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) break;
            taken.swap(pending_);
        }
        for (Pending& p : taken) {
            auto t = std::make_unique<Transfer>();
            t->call = std::move(p.call);
            t->done = std::move(p.done);
            if (std::string refused = Prepare(*t, settings_); !refused.empty()) {
                HttpResult r;
                r.isNetworkError = true;
                r.error = refused;
                t->done(std::move(r));
                continue;
            }
            curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
            curl_multi_add_handle(multi, t->easy);
            active.push_back(std::move(t));
        }
        taken.clear();

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            // libcurl invalidates the message once its handle is removed, so the result is copied
            // first.
            const CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi, t->easy);
            HttpResult r = Finish(*t, code);
            t->done(std::move(r));
            // Destroys the transfer, so t must not be used after this.
            std::erase_if(active, [t](const std::unique_ptr<Transfer>& a) { return a.get() == t; });
        }
        // Sleeps for up to a second. A wakeup sent since the last poll makes it return at once, so
        // a call queued meanwhile does not wait.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
}

}  // namespace zuli
